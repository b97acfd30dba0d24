#!/usr/bin/env bash
# The input scripts under tests/smoke/ that bots write: each bot plays its path through the player's input in
# the real start-up and writes down what it did. .ci/replays replays the checked-in files as they are; this
# script has each bot write its script afresh and compares it with the checked-in one, so a change of the
# game that moves a bot's path shows as a failure naming the command that writes the script again:
#   scripts/bot-scripts.sh [--write] [-j JOBS] [NAME...]
# NAME is a script's name without ".input" (default every one below). With --write the fresh scripts replace
# the checked-in ones; replay them with .ci/replays and say in the commit why they changed. QUINDLE_BUILD
# chooses the build tree (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."

# name | test binary | the variable naming the file it writes | the bot's test | what else follows from it
bots='
lines-play  | game_tests  | QUINDLE_LINE_INPUT       | Game_LineBalance.WritesThePlayAsAnInputScriptWhenAsked | scripts/golden-log.sh --write (the golden log replays it)
boosts-run  | game_tests  | QUINDLE_BOOSTS_INPUT     | Game_BoostsRun.WritesTheRunAsAnInputScriptWhenAsked |
rewards-run | game_tests  | QUINDLE_REWARDS_INPUT    | Game_RewardsRun.WritesTheRunAsAnInputScriptWhenAsked |
offers-run  | game_tests  | QUINDLE_OFFERS_INPUT     | Game_OffersRun.WritesTheRunAsAnInputScriptWhenAsked |
props-run   | game_tests  | QUINDLE_PROPS_INPUT      | Game_PropsRun.WritesTheRunAsAnInputScriptWhenAsked |
sign-in-run | game_tests  | QUINDLE_SIGNIN_INPUT     | Game_SignInRun.WritesTheRunAsAnInputScriptWhenAsked |
fields-run  | game_tests  | QUINDLE_FIELDS_INPUT     | Game_FieldsRun.WritesTheRunAsAnInputScriptWhenAsked |
climb       | tools_tests | QUINDLE_CLIMB_INPUT      | Tools_Climb.WritesTheClimbAsAnInputScriptWhenAsked |
guide-road  | tools_tests | QUINDLE_GUIDE_ROAD_INPUT | Tools_GuideRoad.WritesTheGuidedRoadAsAnInputScriptWhenAsked |
task-road   | tools_tests | QUINDLE_TASK_ROAD_INPUT  | Tools_TaskRoad.WritesTheSecondFloorsTasksToTheirClaimsAsAnInputScriptWhenAsked |
'

write=0 jobs=4 names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --write) write=1; shift ;;
    -j) jobs="${2:?}"; shift 2 ;;
    -*) sed -n 6,6p "$0" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
table="$(echo "$bots" | sed '/^$/d; s/ *| */|/g')"
known="$(cut -d'|' -f1 <<<"$table")"
for n in "${names[@]}"; do
  grep -qx "$n" <<<"$known" || { echo "no bot writes '$n'; the bots' scripts: $(echo $known)" >&2; exit 2; }
done
[ ${#names[@]} -eq 0 ] && mapfile -t names <<<"$known"
build="${QUINDLE_BUILD:-build/release}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each bot writes into a folder of its own; the files it leaves there are its scripts (the sign-in's bot writes
# a second launch beside the first).
play() { # NAME
  local row bin var filter
  row="$(grep "^$1|" <<<"$table")"
  IFS='|' read -r _ bin var filter _ <<<"$row"
  mkdir -p "$work/$1"
  if ! env "$var=$work/$1/$1.input" "$build/tests/$bin" --gtest_filter="$filter" >"$work/$1.log" 2>&1 ||
    ! ls "$work/$1"/*.input >/dev/null 2>&1; then
    echo "failed" >"$work/$1.status"
  else
    echo "ok" >"$work/$1.status"
  fi
}
export -f play
export table work build
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'play {}'

status=0 drifted=()
for n in "${names[@]}"; do
  row="$(grep "^$n|" <<<"$table")"
  IFS='|' read -r _ bin var filter also <<<"$row"
  if [ "$(cat "$work/$n.status")" != ok ]; then
    echo "the bot of tests/smoke/$n.input failed or wrote nothing ($build/tests/$bin --gtest_filter=$filter):"
    grep -E "Failure|error|FAILED|Expected|Which is|Value of" "$work/$n.log" | head -15 || tail -15 "$work/$n.log"
    status=1
    continue
  fi
  for fresh in "$work/$n"/*.input; do
    kept="tests/smoke/$(basename "$fresh")"
    if [ "$write" = 1 ]; then
      cp "$fresh" "$kept"
      echo "written: $kept ($(wc -l <"$fresh") lines)"
    elif [ ! -f "$kept" ]; then
      echo "$kept is not checked in, but its bot writes it"
      drifted+=("$n") status=1
    elif ! diff -u "$kept" "$fresh" >"$work/$n.diff"; then
      echo "$kept differs from what its bot writes now ($(grep -c '^[-+][^-+]' "$work/$n.diff") lines); the first:"
      sed -n '3,22p' "$work/$n.diff"
      drifted+=("$n") status=1
    else
      echo "$kept: as its bot writes it ($(wc -l <"$kept") lines)"
    fi
  done
  [ "$write" = 1 ] && [ -n "$also" ] && echo "  then: $also"
done
if [ ${#drifted[@]} -gt 0 ]; then
  mapfile -t drifted < <(printf '%s\n' "${drifted[@]}" | uniq)
  echo "The checked-in scripts above differ from what their bots play now: the replays play an old path. If the"
  echo "change of the game is meant, write them again, replay them (.ci/replays) and say why in the commit:"
  echo "  scripts/bot-scripts.sh --write ${drifted[*]}"
  for n in "${drifted[@]}"; do
    also="$(grep "^$n|" <<<"$table" | cut -d'|' -f5)"
    [ -z "$also" ] || echo "  then $also"
  done
fi
exit "$status"
