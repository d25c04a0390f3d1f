# Cross-compiles for 64-bit Windows with clang, lld and MinGW-w64's headers and libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(OVB_TARGET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_ASM_COMPILER clang-19)
set(CMAKE_RC_COMPILER ${OVB_TARGET}-windres)
set(CMAKE_C_COMPILER_TARGET ${OVB_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${OVB_TARGET})
set(CMAKE_ASM_COMPILER_TARGET ${OVB_TARGET})

# Left to itself clang prefers MinGW's win32 thread flavour, whose C++ library has no std::mutex.
execute_process(COMMAND ${OVB_TARGET}-g++-posix -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH gcc_dir)

set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${gcc_dir}/include/c++ -isystem ${gcc_dir}/include/c++/${OVB_TARGET}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -static -L${gcc_dir} -pthread")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
