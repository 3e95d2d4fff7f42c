#!/usr/bin/env bash
# Checks the two Debian packages in a folder: their files, the desktop entry, the AppStream
# metainfo, the manual pages, and that the command's package needs no widget library.
set -euo pipefail
pasta=$1
falhas=0
falha() { echo "pacotes: $*" >&2; falhas=$((falhas + 1)); }

janela=$(ls "$pasta"/modulo-saude_*.deb)
comando=$(ls "$pasta"/modulo-saude-quadros_*.deb)

confere_arquivos() {
  local deb=$1; shift
  local conteudo
  conteudo=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for f in "$@"; do
    grep -qx "./$f" <<<"$conteudo" || falha "$(basename "$deb") não tem $f"
  done
}
id=br.com.telv.ModuloSaude
icones=()
for lado in 16 22 24 32 48 64 128 256; do icones+=("usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png"); done
confere_arquivos "$janela" usr/bin/Corvalen2020 usr/bin/modulo-saude "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" "${icones[@]}" \
  usr/share/man/man1/modulo-saude.1.gz usr/share/man/man1/Corvalen2020.1.gz \
  usr/share/doc/modulo-saude/copyright usr/share/doc/modulo-saude/changelog.gz
confere_arquivos "$comando" usr/bin/quadros usr/share/man/man1/quadros.1.gz \
  usr/share/bash-completion/completions/quadros \
  usr/share/doc/modulo-saude-quadros/copyright usr/share/doc/modulo-saude-quadros/changelog.gz

extraidos=$(mktemp -d)
trap 'rm -rf "$extraidos"' EXIT
dpkg-deb -x "$janela" "$extraidos"
dpkg-deb -x "$comando" "$extraidos"
desktop-file-validate "$extraidos/usr/share/applications/$id.desktop" || falha "entrada de menu inválida"
appstreamcli validate --no-net "$extraidos/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  falha "metainfo inválido: $(appstreamcli validate --no-net "$extraidos/usr/share/metainfo/$id.metainfo.xml" 2>&1)"
for pagina in quadros modulo-saude; do
  avisos=$(zcat "$extraidos/usr/share/man/man1/$pagina.1.gz" | groff -k -ww -man -Tutf8 -z 2>&1) ||
    falha "página de manual $pagina ilegível"
  [ -z "$avisos" ] || falha "página de manual $pagina: $avisos"
done

# The command is for machines without a desktop: no widget library, neither linked nor depended on.
widgets='Qt6Widgets|Qt6Charts|Qt6PrintSupport|Qt6OpenGL|qt6widgets|qt6charts|qt6printsupport|qt6opengl'
if objdump -p "$extraidos/usr/bin/quadros" | grep NEEDED | grep -Eq "$widgets"; then
  falha "quadros liga bibliotecas de janelas: $(objdump -p "$extraidos/usr/bin/quadros" | grep NEEDED | grep -E "$widgets" | xargs)"
fi
if dpkg-deb -f "$comando" Depends | grep -Eq "$widgets"; then
  falha "modulo-saude-quadros depende de bibliotecas de janelas: $(dpkg-deb -f "$comando" Depends)"
fi
versao=$("$extraidos/usr/bin/quadros" --version) || falha "quadros --version falhou"
[ "$versao" = "quadros $(dpkg-deb -f "$comando" Version)" ] || falha "versão do comando: \"$versao\""

[ "$falhas" -eq 0 ] || exit 1
echo "Pacotes conferidos em $pasta: $(basename "$janela"), $(basename "$comando")"
