#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: Lista against
# std::forward_list (median ratios and bytes per element), the list's drawing
# against a plain walk over the same list, what step mode's recording and
# frames add to an operation, then the start-up time against a program that
# only shows the menu, pastes, and step mode against the drawing in the
# program itself.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench
# Repetitions of all benchmarks interleaved at random, so that a slow spell of
# the machine falls on both sides of a pair alike.
./build/bench/bench/lista_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true "$@"
./build/bench/bench/disegno_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true
./build/bench/bench/passi_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
python3 bench/avvio.py build/bench 200
python3 bench/incolla.py build/bench/front/lista 3
python3 bench/passi.py build/bench/front/lista
