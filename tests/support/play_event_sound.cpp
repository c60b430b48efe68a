// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one of the clock's event sounds as the program plays it, for the
// end-to-end test of the moments no game of its own reaches: `low-time
// SECONDS` or `flag`. Waits for the sound to end before the player goes, so
// that it is heard whole.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "desktop/event_sounds.h"

int main(int argc, char* argv[]) {
    using namespace std::chrono_literals;
    if (argc < 2 || (std::string_view(argv[1]) == "low-time" && argc < 3)) {
        std::fputs("usage: tavrolo_play_event_sound flag | low-time SECONDS\n", stderr);
        return 2;
    }
    tavrolo::desktop::EventSounds sounds(
        {"tavrolo_play_event_sound", "Tavrolo", "org.example.Tavrolo"});
    if (std::string_view(argv[1]) == "flag") {
        sounds.FlagFell();
        std::this_thread::sleep_for(7s);
    } else {
        sounds.LowTime(std::atoi(argv[2]));
        std::this_thread::sleep_for(2s);
    }
    return 0;
}
