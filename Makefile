# Shorthands for the two everyday scripts.
.PHONY: run test clean

run:
	./scripts/run.sh

test:
	./scripts/test.sh

clean:
	rm -rf build
