#!/usr/bin/env bash
# Makes the program's voices from the list in resources/stimmen.txt: one WAV
# file per sound name, spoken by espeak-ng's German voice and shaped by sox,
# written under the name the sound layer looks for ("again.__0" → again.w_0).
# Each family has its own voice: ".__0" the table's calm one, ".__1" the mice's
# brighter, quicker one. Every file is trimmed and brought to one loudness, so
# that no comment sounds louder than another.
#
#   stimmen_erzeugen.sh LISTE ZIELVERZEICHNIS
#
# A line may bound its length ("@0.40": at most 0.40 s): where the game plays
# the next sound after a fixed pause (the parts of a declaration, the bids),
# the words are spoken faster to end before it. The lines are made in
# parallel, one process per core; a failing line fails the whole run.
set -euo pipefail

# Loudness of every file (RMS in dBFS); the noises lie a little below the voices.
readonly PEGEL_STIMME=-20
readonly PEGEL_GERAEUSCH=-24
readonly RATE=22050

fehler() {
  echo "stimmen_erzeugen: $*" >&2
  exit 1
}

# The file name the sound layer plays for a name: the character three places
# before the end becomes "w".
dateiname() {
  local name=$1
  echo "${name:0:${#name}-3}w${name:${#name}-2}"
}

# The RMS level of a file in dBFS.
pegel() {
  sox "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { if ($3 > 0) printf "%.2f", 20 * log($3) / log(10); else print "-200" }'
}

# Raises or lowers the file to the level, a limiter keeping the peaks below full scale.
angleichen() {
  local ein=$1 aus=$2 ziel=$3 ist
  ist=$(pegel "$ein")
  [ "$ist" != "-200" ] || fehler "$aus: stumm"
  sox "$ein" "$aus" gain -l "$(awk -v z="$ziel" -v i="$ist" 'BEGIN { printf "%.2f", z - i }')"
}

# espeak-ng options and sox effects of each family; the silence at both ends is trimmed.
sprechen() {
  local familie=$1 text=$2 aus=$3 roh=$4
  local schnitt=(silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse)
  case $familie in
    0) printf '%s' "$text" | espeak-ng -v de -s 150 -p 40 -z -w "$roh" --stdin
       sox "$roh" -r "$RATE" "$aus" highpass 70 lowpass 7000 pitch -100 tempo -s 0.96 "${schnitt[@]}" ;;
    1) printf '%s' "$text" | espeak-ng -v de+f3 -s 175 -p 70 -z -w "$roh" --stdin
       sox "$roh" -r "$RATE" "$aus" highpass 120 lowpass 8000 pitch 200 tempo -s 1.08 "${schnitt[@]}" ;;
  esac
}

# Speeds the words up so that they and the breath after them fit in the bound.
einpassen() {
  local ein=$1 aus=$2 hoechstens=$3 name=$4 faktor
  faktor=$(awk -v l="$(soxi -D "$ein")" -v h="$hoechstens" 'BEGIN { f = l / (h - 0.04); printf "%.3f", (f > 1 ? f : 1) }')
  awk -v f="$faktor" 'BEGIN { exit !(f <= 2) }' || fehler "$name: zu lang für ${hoechstens} s (Faktor $faktor)"
  if [ "$faktor" = "1.000" ]; then
    sox "$ein" "$aus" pad 0.01 0.02
  else
    sox "$ein" "$aus" tempo -s "$faktor" pad 0.01 0.02
  fi
}

# The noises of the table: one card laid down, the deck set down, the shuffle.
geraeusch() {
  local art=$1 aus=$2
  case $art in
    karte) sox -R -n -r "$RATE" -c 1 -b 16 "$aus" synth 0.07 pinknoise highpass 900 lowpass 6000 \
             fade q 0.003 0.07 0.06 ;;
    stapel) sox -R -n -r "$RATE" -c 1 -b 16 "$aus" synth 0.16 brownnoise highpass 150 lowpass 2500 \
              fade q 0.005 0.16 0.14 ;;
    mischen) sox -R -n -r "$RATE" -c 1 -b 16 "$aus" synth 0.9 pinknoise highpass 1200 lowpass 7000 \
               tremolo 24 100 fade t 0.08 0.9 0.3 ;;
    *) return 1 ;;
  esac
}

# One line of the list: the name, its bound ("-" for none) and its words.
eine_stimme() {
  local ziel=$1 name=$2 hoechstens=$3 text=$4 familie datei
  [[ $name =~ ^[A-Za-z0-9_]+\.__[01]$ ]] || fehler "unzulässiger Name \"$name\""
  familie=${name: -1}
  datei="$ziel/$(dateiname "$name")"
  tmp=$(mktemp -d)  # global: the exit trap removes it
  trap 'rm -rf "$tmp"' EXIT
  if [[ $text == !* ]]; then
    geraeusch "${text:1}" "$tmp/form.wav" || fehler "$name: kein Geräusch \"${text:1}\""
    angleichen "$tmp/form.wav" "$tmp/fertig.wav" "$PEGEL_GERAEUSCH"
  else
    sprechen "$familie" "$text" "$tmp/form.wav" "$tmp/roh.wav"
    if [ "$hoechstens" = "-" ]; then
      sox "$tmp/form.wav" "$tmp/kurz.wav" pad 0.02 0.06
    else
      einpassen "$tmp/form.wav" "$tmp/kurz.wav" "$hoechstens" "$name"
    fi
    angleichen "$tmp/kurz.wav" "$tmp/fertig.wav" "$PEGEL_STIMME"
  fi
  mv "$tmp/fertig.wav" "$datei"
}

if [ "${1:-}" = "--eine" ]; then
  shift
  eine_stimme "$@"
  exit
fi

[ $# -eq 2 ] || fehler "Aufruf: $0 LISTE ZIELVERZEICHNIS"
liste=$1
ziel=$2
[ -r "$liste" ] || fehler "$liste ist nicht lesbar"
command -v espeak-ng >/dev/null || fehler "espeak-ng fehlt (./setup.sh installiert es)"
command -v sox >/dev/null || fehler "sox fehlt (./setup.sh installiert es)"
mkdir -p "$ziel"
# A name taken out of the list leaves no old file behind.
find "$ziel" -maxdepth 1 -type f -name '*.w_[01]' -delete

# Name, bound and words of each line, NUL-separated, for the parallel workers.
zeilen() {
  local name text hoechstens nr=0
  declare -A gesehen=()
  while IFS= read -r zeile || [ -n "$zeile" ]; do
    nr=$((nr + 1))
    [[ $zeile =~ ^[[:space:]]*(#|$) ]] && continue
    read -r name text <<<"$zeile"
    hoechstens=-
    if [[ $text =~ ^@([0-9]+\.[0-9]+)[[:space:]]+(.*)$ ]]; then
      hoechstens=${BASH_REMATCH[1]}
      text=${BASH_REMATCH[2]}
    fi
    [ -n "$text" ] || fehler "$liste:$nr: \"$name\" ohne Worte"
    [ -z "${gesehen[$name]:-}" ] || fehler "$liste:$nr: \"$name\" steht zweimal in der Liste"
    gesehen[$name]=1
    printf '%s\0%s\0%s\0' "$name" "$hoechstens" "$text"
  done <"$liste"
}

zeilen | xargs -0 -n 3 -P "$(nproc)" bash "$0" --eine "$ziel"
