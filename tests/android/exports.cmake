# The library that the phone loads shows its load entry and the native methods of the Java part, and nothing else.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} -D --defined-only --format=just-symbols ${LIBRARY}
                RESULT_VARIABLE result OUTPUT_VARIABLE symbols)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")
list(FILTER symbols EXCLUDE REGEX "^$")
set(strangers ${symbols})
list(FILTER strangers EXCLUDE REGEX "^(JNI_OnLoad|Java_com_kestu_[A-Za-z0-9_]+)$")
list(LENGTH symbols count)
if(strangers)
  message(FATAL_ERROR "Exported besides the entry points: ${strangers}")
elseif(NOT "JNI_OnLoad" IN_LIST symbols OR NOT count EQUAL 29)
  message(FATAL_ERROR "Expected JNI_OnLoad and 28 native methods, found: ${symbols}")
endif()
message("${count} symbols, all entry points")
