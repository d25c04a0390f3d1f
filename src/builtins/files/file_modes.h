// How a file is opened. Scripts see the numbers: in FileAttr and in the arguments of FileOpen.
#pragma once

enum class FileMode : int { Input = 1, Output = 2, Random = 4, Append = 8, Binary = 32 };

enum class FileAccess : int { Default = -1, Read = 1, Write = 2, ReadWrite = 3 };

// What others may not do while the file is open.
enum class FileLock : int { Default = -1, Shared = 0, Read = 1, Write = 2, ReadWrite = 3 };

struct OpenOptions {
    FileMode mode = FileMode::Input;
    FileAccess access = FileAccess::Default; // counts only where HoldsData(mode)
    FileLock lock = FileLock::Default;
    int recordLength = 1; // counts only in Random mode
};

// The modes of Get and Put.
constexpr bool HoldsData(FileMode mode) { return mode == FileMode::Random || mode == FileMode::Binary; }
