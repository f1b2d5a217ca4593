#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/), writes their input files and runs them:
#   bench/run.sh                 every benchmark
#   bench/run.sh preview print   only those named (print, preview, memory, reader, raster,
#                                longtext, far, copies)
# Each prints its ratio against a bare baseline measured in the same run. Run it on a machine
# that is otherwise idle: the figures are times.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(print preview memory reader raster longtext far copies)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVP_BENCH=ON >/dev/null
targets=(benchfiles)
for n in "${names[@]}"; do targets+=("bench_$n"); done
cmake --build build-bench -j "$(nproc)" --target "${targets[@]}" >/dev/null
files=build-bench/bench-files
build-bench/bench/benchfiles "$files" >/dev/null
for n in "${names[@]}"; do
    echo "== bench_$n"
    case "$n" in
        print | preview | memory) build-bench/bench/bench_"$n" "$files/Kayak17XsVSPF.txt" ;;
        reader) build-bench/bench/bench_reader "$files/Points200kXsVSPF.txt" "$files/LineEnds100MBXsVSPF.txt" ;;
        raster) build-bench/bench/bench_raster ;;
        longtext) build-bench/bench/bench_longtext examples/SampleKayakXsVSPF.txt ;;
        far) build-bench/bench/bench_far "$files" ;;
        copies) build-bench/bench/bench_copies ;;
        *) echo "no benchmark named $n" >&2; exit 2 ;;
    esac
done
