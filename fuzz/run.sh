#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target (or the ones named) for SECONDS each, from its
# seeds (fuzz/seeds.txt) and kept inputs (fuzz/regressions) plus the corpus of earlier runs.
# Prints each target's executions and coverage; exits 1 when a target crashed, hung or broke a
# promise, naming the input it kept: copy that into fuzz/regressions/<target>/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
shift
jobs="${FUZZ_BUILD_JOBS:-8}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build-fuzz/fuzz/fuzz_*; do [ -x "$exe" ] && targets+=("${exe##*/fuzz_}"); done
fi

failed=0
printf '%-16s %12s %8s %8s %8s  %s\n' target executions cov ft corpus result
for target in "${targets[@]}"; do
  exe="build-fuzz/fuzz/fuzz_$target"
  [ -x "$exe" ] || { echo "no fuzz target $target" >&2; exit 2; }
  corpus="build-fuzz/corpus/$target"
  artifacts="build-fuzz/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  # The seeds, with their folders' globs expanded by the shell.
  while read -r name patterns; do
    [ "$name" = "$target" ] || continue
    for file in $patterns; do [ -f "$file" ] && cp "$file" "$corpus/seed-$(basename "$file")"; done
  done < <(grep -v '^#' fuzz/seeds.txt)
  [ -d "fuzz/regressions/$target" ] && cp fuzz/regressions/"$target"/* "$corpus/" 2>/dev/null || true

  log="build-fuzz/fuzz-$target.log"
  result=ok
  if ! "$exe" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts" >"$log" 2>&1; then
    result="FAILED: $(grep -o "Test unit written to .*" "$log" | tail -1 | sed 's/Test unit written to //')"
    failed=1
  fi
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  units=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*' || true)
  printf '%-16s %12s %8s %8s %8s  %s\n' "$target" "${executions:-?}" "${cov:-?}" "${ft:-?}" "${units:-?}" "$result"
  [ "$result" = ok ] || { echo "  log: $log"; grep -m3 -E 'ERROR|Broken|what\(\)|SUMMARY' "$log" | sed 's/^/  /'; }
done
exit "$failed"
