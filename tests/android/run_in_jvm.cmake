# Runs the android tests in a JVM that checks every JNI call. A warning of the JVM fails them as a failed test does.

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
            ASAN_OPTIONS=handle_segv=0:detect_leaks=0:handle_abort=1:intercept_tls_get_addr=0
            UBSAN_OPTIONS=print_stacktrace=1
            ${JAVA} -Xcheck:jni -cp ${LAUNCHER} Launcher ${CLASSES} ${LIBRARY}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The JVM ended with ${result}")
elseif(NOT output MATCHES "(^|\n)main: JNI_OnLoad\n")
  message(FATAL_ERROR "The library did not log its loading")
elseif(output MATCHES "WARNING|Warning")
  message(FATAL_ERROR "The JVM warned")
elseif(NOT output MATCHES "(^|\n)[1-9][0-9]* passed, 0 failed\n")
  message(FATAL_ERROR "The tests did not all run")
endif()
