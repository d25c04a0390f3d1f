# A layer is a folder of src/, compiled once into objects that both the DLL and the unit tests link.

# Whatever writes a header under OVB_GENERATED_DIR makes itself a dependency of this target.
add_custom_target(ovb_generated)

# What all code inside the engine is compiled with.
add_library(ovb_internal INTERFACE)
target_include_directories(ovb_internal INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(ovb_internal INTERFACE OVB_BUILDING_DLL)
if(OVB_LTO)
    target_compile_options(ovb_internal INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-flto=thin>)
    target_link_options(ovb_internal INTERFACE -flto=thin -Wl,--thinlto-cache-dir=${CMAKE_BINARY_DIR}/lto-cache)
endif()

# The objects of all layers.
add_library(ovb_objects INTERFACE)
target_link_libraries(ovb_objects INTERFACE ovb_internal)

# CMake wants a source in every target, even one that only owns a precompiled header.
set(OVB_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${OVB_EMPTY_SOURCE} CONTENT "")

set(OVB_PRECOMPILED_HEADERS ${PROJECT_SOURCE_DIR}/src/base/platform.h
    <algorithm> <array> <atomic> <cassert> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <vector>)
add_library(ovb_pch OBJECT ${OVB_EMPTY_SOURCE})
target_link_libraries(ovb_pch PRIVATE ovb_internal)
target_precompile_headers(ovb_pch PRIVATE ${OVB_PRECOMPILED_HEADERS})

# From the engine up, nearly every file needs these, and they take most of its compile time.
# None is of engine/exec, so that a file that needs the code unit, a module or a call frame says so in an include.
set(engine_headers
    core/errors.h core/thread_info.h parser/parser.h parser/parsing.h core/type.h values/expr/expr.h
    values/factories.h values/runtime/variants.h)
list(TRANSFORM engine_headers PREPEND ${PROJECT_SOURCE_DIR}/src/engine/)
add_library(ovb_engine_pch OBJECT ${OVB_EMPTY_SOURCE})
target_link_libraries(ovb_engine_pch PRIVATE ovb_internal)
target_precompile_headers(ovb_engine_pch PRIVATE ${OVB_PRECOMPILED_HEADERS} ${engine_headers})
add_dependencies(ovb_engine_pch ovb_generated)

# Sets `variable` to the sources in and below `folder`.
function(ovb_find_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.S)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the target's C++ files folder by folder, which takes a fraction of the time. So within a folder, names in
# anonymous namespaces must differ.
function(ovb_compile_by_folder target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "[.]cpp$")
    list(REMOVE_ITEM sources ${OVB_EMPTY_SOURCE})
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# ovb_compile_as_engine(<target> [<precompiled headers>]) compiles the target as code of the DLL.
function(ovb_compile_as_engine target)
    target_link_libraries(${target} PRIVATE ovb_internal)
    set(precompiled ${ARGN} ovb_pch)
    list(GET precompiled 0 precompiled)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    add_dependencies(${target} ovb_generated)
    ovb_compile_by_folder(${target})
endfunction()

# ovb_add_layer(<target> [USES_ENGINE] [EXCLUDE <sub-folder>]) makes the current folder a layer.
function(ovb_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg USES_ENGINE EXCLUDE "")
    ovb_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_EXCLUDE)
        ovb_find_sources(excluded ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXCLUDE})
        list(REMOVE_ITEM sources ${excluded})
    endif()
    add_library(${target} OBJECT ${sources} ${OVB_EMPTY_SOURCE})
    if(arg_USES_ENGINE)
        ovb_compile_as_engine(${target} ovb_engine_pch)
    else()
        ovb_compile_as_engine(${target})
    endif()
    target_sources(ovb_objects INTERFACE $<TARGET_OBJECTS:${target}>)
endfunction()
