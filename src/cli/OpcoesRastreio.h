#pragma once

#include "CelulaQuadro.h"
#include "OpcoesQuadros.h"

#include <optional>

// The command line of the trace (after the word "rastreio"):
//   quadros rastreio <1|2|3|5> --fim DD/MM/AAAA [--inicio DD/MM/AAAA] [--escala 1|1000]
//           --tabela NOME --linha N --coluna NOME [--formato csv|json] [--config PASTA]
//           [--instrucoes unificadas|especificadas]
// --linha is the row's 1-based position in the table as `quadros <n> --formato json` prints it.
struct OpcoesRastreio
{
    OpcoesQuadros quadro; // the run: Quadro, dates, scale, format, folder, statements
    CelulaQuadro celula;  // linha from 0

    // On bad usage (including a table, column or kind of column the trace does not take) returns
    // nothing and sets `erro`. Whether the row exists is known only once the Quadro is computed.
    static std::optional<OpcoesRastreio> interpreta(const QStringList &argumentos, QString &erro);
    static const DescricaoForma &descricao();
    static QString uso() { return descricao().uso(); }
};
