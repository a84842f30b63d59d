"""A small FTP server for the upload tests, on 127.0.0.1 only.

Usage: ftp_server.py ROOT USER PASSWORD COMMAND_LOG [--self-signed-tls]
Listens on a free port and prints it as the first line of its output. With
--self-signed-tls it offers TLS (AUTH TLS) with a certificate it makes and
signs itself, which no client trusts. Every
command it receives is appended to COMMAND_LOG as one line (the password
shows as ***), so tests can see the transfer types and how often a file was
stored.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def self_signed_pem(folder):
    """A key and a certificate for 127.0.0.1 signed by that key, in one PEM file."""
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(0)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.sign(key, "sha256")
    path = os.path.join(folder, "self-signed.pem")
    with open(path, "wb") as pem:
        pem.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        pem.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    return path


def main():
    root, user, password, command_log = sys.argv[1:5]
    tls = "--self-signed-tls" in sys.argv[5:]
    base = FTPHandler
    if tls:
        from pyftpdlib.handlers import TLS_FTPHandler

        base = TLS_FTPHandler
        base.certfile = self_signed_pem(os.path.dirname(command_log))

    class LoggingHandler(base):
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
