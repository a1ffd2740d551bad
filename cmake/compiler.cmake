# Language, warnings, sanitizers and everything that keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(GLYPHWOOD_STRICT "Treat warnings as errors" ON)
set(GLYPHWOOD_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
option(GLYPHWOOD_FUZZ "Also build the fuzz targets for libFuzzer; needs clang" OFF)

# Designated initialisers leave fields at their defaults on purpose. g++ 12 reports overlaps in std::string
# concatenation that do not exist.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions(GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_CTOR_INIT)
if(GLYPHWOOD_STRICT)
    add_compile_options(-Werror)
endif()
if(GLYPHWOOD_SANITIZERS)
    add_compile_options(-fsanitize=${GLYPHWOOD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GLYPHWOOD_SANITIZERS})
    # A sanitized program carries a record for every check, and as a position-independent program it would also carry
    # a relocation for each record's pointers, a third of its size. Fixed addresses leave those out, and compressed
    # line tables keep the build folder within a small disk.
    add_compile_options(-gz)
    add_link_options(-no-pie -gz)
endif()

# Archives that name their members rather than copy them: the build folder keeps each object file once.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
# clang 14 cannot lay out the function-type checks in coroutines, so that one check is off.
if(GLYPHWOOD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# mold 1.10 can start a program's read-only-after-relocation part on a page that is not mapped, and then the program
# cannot be loaded: each part starts on a page of its own. The sanitized programs keep the system's linker.
find_program(MOLD mold)
if(MOLD AND NOT GLYPHWOOD_SANITIZERS)
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Relative paths let every checkout share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What nearly every source includes. The JSON library stays out: its templates would be instantiated anew for each
# source, which doubles the time of a small one.
set(common_headers <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <nlohmann/json_fwd.hpp>
    <engine/scene/scene_object.h> <engine/tasks/waits.h>)
include_directories(${PROJECT_SOURCE_DIR}/src)

# A target that exists to hold precompiled headers; others take them with REUSE_FROM.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
endfunction()
