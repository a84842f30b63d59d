"""A small FTP server for the upload tests, on 127.0.0.1 only.

Usage: ftp_server.py ROOT USER PASSWORD COMMAND_LOG
Listens on a free port and prints it as the first line of its output. Every
command it receives is appended to COMMAND_LOG as one line (the password
shows as ***), so tests can see the transfer types and how often a file was
stored.
"""
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password, command_log = sys.argv[1:5]

    class LoggingHandler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            shown = "***" if cmd == "PASS" else (arg or "")
            with open(command_log, "a") as log:
                log.write(f"{cmd} {shown}".rstrip() + "\n")
            super().pre_process_command(line, cmd, arg)

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmw")
    LoggingHandler.authorizer = authorizer
    LoggingHandler.passive_ports = None
    LoggingHandler.permit_foreign_addresses = False
    LoggingHandler.auth_failed_timeout = 0  # refuse a wrong password at once

    server = FTPServer(("127.0.0.1", 0), LoggingHandler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
