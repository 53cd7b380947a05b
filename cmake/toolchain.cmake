set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The static libraries also go into the shared library that the phone's Java part loads. One flag for every target,
# so that the programs can share the libraries' precompiled headers.
add_compile_options(-fPIC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Line tables are all that a sanitizer's report needs, and they keep compiling and linking quick.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initialisers leave fields out on purpose. g++ 12 reports overlapping copies inside std::string's operator+
# that cannot happen.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Warnings are for g++ to give; clang only builds the fuzz targets.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-w>)
add_link_options(-fuse-ld=mold)

# Thin archives only point at their objects, so one changed file does not rewrite hundreds of megabytes.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")

# With paths relative to the checkout, every clone on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What the game and its tests share; the resource builder does without.
add_library(quorvel_options INTERFACE)
target_include_directories(quorvel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUORVEL_SANITIZERS)
  target_compile_options(quorvel_options INTERFACE
      -fsanitize=${QUORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # AddressSanitizer catches these faults as well, and checking for them twice doubles the size of the code.
  if(QUORVEL_SANITIZERS MATCHES undefined)
    target_compile_options(quorvel_options INTERFACE -fno-sanitize=null,alignment,pointer-overflow,object-size,vptr)
  endif()
  target_compile_definitions(quorvel_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quorvel_options INTERFACE -fsanitize=${QUORVEL_SANITIZERS})
endif()

# The fuzz targets count no edges and trace no comparisons in fmt's own formatting: every input runs through it
# alike, with format strings fixed in the code, so it only made features for how many digits a number had. The list's
# name carries its content, so that the compiler cache, which does not read it, builds anew when it changes. No run
# looks for uses of a returned function's stack, so functions do not ask on every call whether to keep their frames.
if(QUORVEL_FUZZ)
  set(ignored "fun:_ZN3fmt2v*6detail*\nfun:_ZNK3fmt2v*6detail*\n")
  string(MD5 digest "${ignored}")
  set(ignorelist ${PROJECT_BINARY_DIR}/coverage-ignored-${digest}.txt)
  file(WRITE ${ignorelist} "${ignored}")
  target_compile_options(quorvel_options INTERFACE -fsanitize-coverage-ignorelist=${ignorelist}
                                                   -fsanitize-address-use-after-return=never)
endif()
