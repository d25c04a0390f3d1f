// The picture of the about box: a drum that turns once in 200 phases.
#pragma once

#include "base/handle.h"
#include "base/platform.h"

class DrumPicture {
public:
    static constexpr int kSize = 64;
    static constexpr int kPhases = 200;

    // The drawing objects are shared by all pictures on all threads, and exist while there is one.
    DrumPicture();
    DrumPicture(const DrumPicture&) = delete;
    DrumPicture& operator=(const DrumPicture&) = delete;
    // The next picture goes on from where this one stopped.
    ~DrumPicture();

    // Turns the drum by fewer than kPhases steps, and has `window` repaint it.
    void turn(int steps, HWND window);
    void paint(HDC target) const;

private:
    // From -100 to 99.
    int phase_;
};
