# The two set-up commands, for those who have make; ./build.sh does the same without it.
.PHONY: run test format
run:
	./build.sh run
test:
	./build.sh test
format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i
