#!/usr/bin/env bash
# Installs what is missing, builds, and does the whole job on a made-up liquid: calibrates the cell, refines
# n and k, and compares the results with the truth. Fails if they are not close.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

require_packages g++ make cmake
echo "Building"
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target all sample-data >/dev/null
PATH=$PWD/build/release/bin:$PWD/build/release/examples:$PATH

folder=$(mktemp -d "${TMPDIR:-/tmp}/patr-example.XXXXXX")
trap 'echo "The files, with what each program showed (*.log), are in $folder"' EXIT
cp examples/{cell.cal,points.asc,zavo.ASC,mirq.ASC,rod.txt} "$folder"
cd "$folder"
sample-data make

echo "Calibrating the number of reflections with lombirax"
printf '%s\n' cell liquid | lombirax >lombirax.log
NRF=$(sed -n 's/.*Converged.*NRF= *//p' liquid.out)

echo "Checking it with lombirax-manual"
# Past the title; the two files; from 6, incrementing by 0.01; no printer, no other run, no other total run.
printf '%s\n' '' points liquid 6 I 0.01 N N N | lombirax-manual >lombirax-manual.log
manual_NRF=$(sed -n 's/^Number of reflections is: //p' lombirax-manual.log)

echo "Refining n and k with zavo and with mirq"
sed -i "4s/, [^,]*,/, $NRF,/" zavo.ASC mirq.ASC
zavo >zavo.log
mirq >mirq.log

echo
sample-data judge "$NRF" "$manual_NRF"
echo
