// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct ca_context;

namespace tavrolo::desktop {

// Who plays the sounds, as the desktop's sound server shows it.
struct SoundSource {
    std::string command;  // the program's name, for its one warning
    std::string name;     // "Tavrolo"
    std::string id;       // the desktop entry's id, which names its icon too
};

// The clock's moments as the desktop's event sounds, named by the
// freedesktop.org sound theme and played through libcanberra, as GNOME and
// KDE programs play theirs: the desktop's sound theme, its sound server and
// its volume for event sounds apply. Playing never holds up the caller.
// Where no sound can be played (no sound server, no sound theme), one
// warning goes to standard error, the first time, and the clock goes on
// without sound; each later moment tries again, in case a sound server has
// come since.
class EventSounds {
public:
    explicit EventSounds(SoundSource source);
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    // A player's time is up: "alarm-clock-elapsed".
    void FlagFell();
    // A player has `secondsLeft` seconds left, one of the moments at which
    // he is warned that his time runs low: "bell".
    void LowTime(int secondsLeft);

private:
    bool Open();
    void Play(unsigned id, const char* eventId, const std::string& description);
    void Warn(int error);

    SoundSource source_;
    ca_context* context_ = nullptr;
    bool open_ = false;
    bool warned_ = false;
};

}  // namespace tavrolo::desktop
