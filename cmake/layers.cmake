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

# Sets `variable` to the sources in and below `folder`.
function(ovb_find_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.S)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles `target` as code of the engine.
function(ovb_compile_as_engine target)
    target_link_libraries(${target} PRIVATE ovb_internal)
    target_precompile_headers(${target} REUSE_FROM ovb_pch)
    add_dependencies(${target} ovb_generated)
endfunction()

# ovb_add_layer(<target> [EXCLUDE <sub-folder>]) makes the current folder a layer.
function(ovb_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "")
    ovb_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_EXCLUDE)
        ovb_find_sources(excluded ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXCLUDE})
        list(REMOVE_ITEM sources ${excluded})
    endif()
    add_library(${target} OBJECT ${sources} ${OVB_EMPTY_SOURCE})
    ovb_compile_as_engine(${target})
    target_sources(ovb_objects INTERFACE $<TARGET_OBJECTS:${target}>)
endfunction()
