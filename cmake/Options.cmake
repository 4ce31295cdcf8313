# Compiler and linker options that every target shares.

set(ORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fno-plt")    # a call from a script is mostly calls into the Lua library
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror
    -ffp-contract=off                               # every processor must find the same paths
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)     # log lines name files from the project's root
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own, correct, code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")     # lets ccache keep precompiled headers
endif()

if(ORVANE_SANITIZE)
    add_compile_options(-fsanitize=${ORVANE_SANITIZE} -fno-sanitize-recover=all -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ORVANE_SANITIZE})
endif()
