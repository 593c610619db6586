# libcups for the printer backend of orthix_platform, with the compile and
# link flags that cups-config reports for this machine.
find_program(CUPS_CONFIG cups-config REQUIRED)
execute_process(COMMAND ${CUPS_CONFIG} --cflags OUTPUT_VARIABLE ORTHIX_CUPS_CFLAGS
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CUPS_CONFIG} --libs OUTPUT_VARIABLE ORTHIX_CUPS_LIBS
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(ORTHIX_CUPS_CFLAGS UNIX_COMMAND "${ORTHIX_CUPS_CFLAGS}")
separate_arguments(ORTHIX_CUPS_LIBS UNIX_COMMAND "${ORTHIX_CUPS_LIBS}")
target_compile_options(orthix_platform PUBLIC ${ORTHIX_CUPS_CFLAGS})
target_link_libraries(orthix_platform PUBLIC ${ORTHIX_CUPS_LIBS})
