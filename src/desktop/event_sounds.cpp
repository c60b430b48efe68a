// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/event_sounds.h"

#include <canberra.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace tavrolo::desktop {

namespace {

// Each kind of moment plays under its own id, so that a new one never
// cuts another short.
constexpr unsigned kFlagSound = 1;
constexpr unsigned kLowTimeSound = 2;

using Properties = std::unique_ptr<ca_proplist, decltype(&ca_proplist_destroy)>;

Properties NewProperties() {
    ca_proplist* properties = nullptr;
    if (ca_proplist_create(&properties) != CA_SUCCESS) {
        return Properties(nullptr, &ca_proplist_destroy);
    }
    return Properties(properties, &ca_proplist_destroy);
}

}  // namespace

EventSounds::EventSounds(SoundSource source) : source_(std::move(source)) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        Warn(CA_ERROR_OOM);
        return;
    }
    // Without varargs: the properties by name, as a list.
    if (Properties application = NewProperties()) {
        ca_proplist_sets(application.get(), CA_PROP_APPLICATION_NAME, source_.name.c_str());
        ca_proplist_sets(application.get(), CA_PROP_APPLICATION_ID, source_.id.c_str());
        ca_proplist_sets(application.get(), CA_PROP_APPLICATION_ICON_NAME, source_.id.c_str());
        ca_context_change_props_full(context_, application.get());
    }
    // At start-up, so that a missing sound server is told before a game.
    Open();
}

EventSounds::~EventSounds() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void EventSounds::FlagFell() { Play(kFlagSound, "alarm-clock-elapsed", "Time is up"); }

void EventSounds::LowTime(int secondsLeft) {
    Play(kLowTimeSound, "bell", std::to_string(secondsLeft) + " seconds left");
}

bool EventSounds::Open() {
    if (context_ == nullptr) {
        return false;
    }
    if (!open_) {
        const int opened = ca_context_open(context_);
        open_ = opened == CA_SUCCESS;
        if (!open_) {
            Warn(opened);
        }
    }
    return open_;
}

void EventSounds::Play(unsigned id, const char* eventId, const std::string& description) {
    if (!Open()) {
        return;
    }
    Properties sound = NewProperties();
    if (!sound) {
        return;
    }
    ca_proplist_sets(sound.get(), CA_PROP_EVENT_ID, eventId);
    ca_proplist_sets(sound.get(), CA_PROP_EVENT_DESCRIPTION, description.c_str());
    const int played = ca_context_play_full(context_, id, sound.get(), nullptr, nullptr);
    if (played != CA_SUCCESS) {
        Warn(played);
    }
}

void EventSounds::Warn(int error) {
    if (warned_) {
        return;
    }
    warned_ = true;
    std::fprintf(stderr,
                 "%s: cannot play the desktop's sounds (%s); the clock goes on without them\n",
                 source_.command.c_str(), ca_strerror(error));
}

}  // namespace tavrolo::desktop
