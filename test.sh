#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the print-file reader, with the
# preview box, sheet layout and sheets that follow a read, for about a minute. Fails on any failed
# test, sanitizer report or fuzzer finding.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the tests' moc rule with the Makefiles generator"
# Ninja makes a rule's output folder by itself, Make does not: one test's moc rule, run alone in
# a tree of its own from an empty folder, shows the build needs no particular generator without
# building any library.
cmake -S . -B build-make -G "Unix Makefiles" >/dev/null
rm -rf build-make/tests/tst_endtoend_moc
make -C build-make --no-print-directory -f tests/CMakeFiles/tst_endtoend.dir/build.make \
     tests/tst_endtoend_moc/tst_endtoend.moc >/dev/null

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVP_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz the print-file reader and what follows a read (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
# A clang build of the libraries the target calls, in a folder of its own. New inputs and any
# crash files stay in that folder; the seeds (examples and sample files) are only read.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++-14 -DVP_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_printfilereader
fuzz=build-fuzz/fuzz
rm -rf "$fuzz/artifacts" "$fuzz/seeds"
mkdir -p "$fuzz/corpus" "$fuzz/artifacts" "$fuzz/seeds"
# The example with a boat name of 1,000,000 characters, made here rather than kept in the
# sources; the whole file stays within -max_len.
{ head -n 1 examples/SampleKayakXsVSPF.txt; head -c 1000000 /dev/zero | tr '\0' N; echo
  tail -n +3 examples/SampleKayakXsVSPF.txt; } >"$fuzz/seeds/example-1mb-name"
seeds=(tests/fuzz/seeds examples "$fuzz/seeds")
start=$SECONDS
ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
build-fuzz/tests/fuzz/fuzz_printfilereader "$fuzz/corpus" "${seeds[@]}" \
    -seed=1 -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=1048576 \
    -dict=tests/fuzz/printfile.dict -artifact_prefix="$fuzz/artifacts/" -print_final_stats=1 \
    >"$fuzz/log.txt" 2>&1 || { tail -n 60 "$fuzz/log.txt"; echo "fuzzer finding: see $fuzz/artifacts"; exit 1; }
grep -E '^(#[0-9]+[[:space:]]+DONE|Done|stat::number_of_executed_units|stat::new_units_added)' \
    "$fuzz/log.txt" || true
if [ -n "$(ls -A "$fuzz/artifacts")" ]; then
    echo "fuzzer finding: see $fuzz/artifacts"
    exit 1
fi
echo "fuzzing took $((SECONDS - start)) s"
