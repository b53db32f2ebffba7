# Language level, warnings, sanitizers and where the build puts things.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(HEXPOT_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/hexpot CACHE PATH "Where the baked content is")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string that cannot happen.
    add_compile_options(-Wno-restrict)
endif()

set(HEXPOT_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(HEXPOT_SANITIZERS)
    add_compile_options(-fsanitize=${HEXPOT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # The instrumentation misleads these warnings, inside the standard library too.
        add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    # A sanitized build keeps the sanitizer's allocator whole, the program's aligned blocks too. Said here, since
    # not every compiler tells the preprocessor which sanitizer it builds with.
    add_compile_definitions(_GLIBCXX_ASSERTIONS HEXPOT_SANITIZED)
    add_link_options(-fsanitize=${HEXPOT_SANITIZERS})
endif()

find_program(HEXPOT_CCACHE ccache)
if(HEXPOT_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${HEXPOT_CCACHE})
endif()

find_program(HEXPOT_MOLD mold)
if(HEXPOT_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(HEXPOT_SANITIZERS)
    add_library(hexpot_leak_check OBJECT ${PROJECT_SOURCE_DIR}/tests/support/LeakCheck.cpp)
    link_libraries(hexpot_leak_check)
endif()
