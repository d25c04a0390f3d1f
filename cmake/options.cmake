# The language, the warnings and the libraries that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

set(OVB_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${OVB_GENERATED_DIR}/ovb)
include_directories(${PROJECT_SOURCE_DIR}/include ${OVB_GENERATED_DIR})

# Fused multiply-add would make a script's arithmetic depend on the processor.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-fms-extensions;-ffp-contract=off>")
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>")
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-Wno-unused-parameter;-Wno-missing-field-initializers>")
# With its size known, a freed block can be recycled.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fsized-deallocation>")
# Without a time stamp inside it, a precompiled header can come from a compiler cache.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")

if(OVB_CHECKED)
    # Alignment is not checked: the fields of a UserDialog's record are packed.
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined;-fno-sanitize=vptr,function,alignment;-fsanitize-trap=undefined>")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

add_link_options(${OVB_EXTRA_LINK_OPTIONS})
link_libraries(ole32 oleaut32 uuid user32 gdi32 advapi32 shell32 shlwapi comdlg32 comctl32 version dbghelp winmm imm32)
