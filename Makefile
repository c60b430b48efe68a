# SPDX-FileCopyrightText: 2026 The Tavrolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shorthands for the two everyday scripts.
.PHONY: run test clean

run:
	./scripts/run.sh

test:
	./scripts/test.sh

clean:
	rm -rf build
