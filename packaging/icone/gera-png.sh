#!/bin/bash
# Gera os PNGs do ícone a partir do SVG. Os PNGs ficam no repositório
# para que o empacotamento não dependa de um renderizador de SVG.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")"
nome=br.com.telv.ModuloSaude

for n in 16 22 24 32 48 64 128 256; do
    mkdir -p "${n}x${n}"
    rsvg-convert -w "$n" -h "$n" -o "${n}x${n}/${nome}.png" "${nome}.svg"
done
