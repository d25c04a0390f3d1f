#pragma once

#include <string>

// An empty temporary folder that is the working folder while this lives, and is then deleted with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // Without a final separator.
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
    std::wstring previous_;
};
