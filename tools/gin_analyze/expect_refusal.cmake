# Runs gin-analyze with ARGS (words separated by "|") and passes when it is
# refused with exit status 2, nothing on standard output and one line on
# standard error that starts "gin-analyze: " and matches REASON.
string(REPLACE "|" ";" words "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${words} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 20)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, not 2\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "refused, yet wrote to standard output: ${out}")
endif()
if(NOT err MATCHES "^gin-analyze: [^\n]*\n$")
  message(FATAL_ERROR "not one line of reason: ${err}")
endif()
if(NOT err MATCHES "${REASON}")
  message(FATAL_ERROR "the reason does not match '${REASON}': ${err}")
endif()
