set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Thin archives only list their objects, so a one-file change does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Paths within the checkout are hashed relative to it, so that another clone, in any folder, shares the results.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(src tools)
add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    -ffp-contract=off  # Deals must come out the same on every processor.
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed)
# Named first, or a prebuilt library's std::string calls would pull in whichever archive member has a copy of them.
add_link_options(-lstdc++)

if(OTTRA_CHECK)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The check build optimises only the code that runs all the time, which keeps both compiling and journeys quick. A
# precompiled header fits one optimisation level, so it is compiled once for each.
#
# A file compiled with the header is given only the header's path relative to the build folder: the header needs no
# textual include besides, and an absolute path there would keep ccache from sharing results between clones. Nor
# can ccache hash the header itself, which holds the checkout's paths: `ottra_precompile` has a checksum written
# beside it that leaves them out.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
function(ottra_precompile target)
    # Named in angle brackets, the headers are written into CMake's wrapper without the checkout's path.
    target_precompile_headers(${target} PRIVATE <cmake/Precompiled.h> ${ARGN})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    if(CCACHE)
        find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
            "${PYTHON};${CMAKE_SOURCE_DIR}/cmake/precompiled_sum.py;${CMAKE_SOURCE_DIR};${CMAKE_BINARY_DIR};${CMAKE_CXX_COMPILER_LAUNCHER}")
    endif()
endfunction()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
foreach(heat cold hot)
    add_library(pch_${heat} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/Empty.cpp)
    ottra_precompile(pch_${heat})
endforeach()
target_compile_options(pch_hot PRIVATE -O1)

function(ottra_compile_as target heat)
    if(OTTRA_CHECK AND heat STREQUAL hot)
        target_compile_options(${target} PRIVATE -O1)
        target_precompile_headers(${target} REUSE_FROM pch_hot)
    else()
        target_precompile_headers(${target} REUSE_FROM pch_cold)
    endif()
endfunction()
