# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# The libcups headers for the printer backend of orthix_print, with the
# compile flags that cups-config reports for this machine. The library itself
# is opened when the printer is first looked up, so it is not linked.
find_program(CUPS_CONFIG cups-config REQUIRED)
execute_process(COMMAND ${CUPS_CONFIG} --cflags OUTPUT_VARIABLE ORTHIX_CUPS_CFLAGS
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(ORTHIX_CUPS_CFLAGS UNIX_COMMAND "${ORTHIX_CUPS_CFLAGS}")
target_compile_options(orthix_print PRIVATE ${ORTHIX_CUPS_CFLAGS})
