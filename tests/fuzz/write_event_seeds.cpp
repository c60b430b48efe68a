// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each whole game of the seed recipes into the directory given, one
// file a game, named after it; given a second directory, each whole game
// to a time control into that one.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/event_seeds.h"
#include "support/timed_event_seeds.h"

namespace {

bool Write(const std::vector<tavrolo::testing::EventSeed>& seeds, const std::string& directory) {
    for (const auto& seed : seeds) {
        const std::string path = directory + "/" + seed.name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), seed.bytes.size());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY [TIMED_DIRECTORY]\n", argv[0]);
        return 2;
    }
    if (!Write(tavrolo::testing::EventSeeds(), argv[1])) {
        return 1;
    }
    return argc == 3 && !Write(tavrolo::testing::TimedEventSeeds(), argv[2]) ? 1 : 0;
}
