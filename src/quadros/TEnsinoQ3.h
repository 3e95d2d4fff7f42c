#pragma once

#include "ContextoExecucao.h"
#include "DescricaoQuadro.h"
#include "MemTable.h"
#include "MontaLinhas.h"

#include <QString>
#include <array>

// Quadro 3: budget expenses of function 10 (health) by subfunction, source, earmark, category and
// modality, in two blocks: typical subfunctions (QUADRO 1) and atypical ones (QUADRO 2).
// Each line carries five amounts: initial and updated appropriation, committed, liquidated, paid.
class TEnsinoQ3
{
public:
    // Amount columns in the order the passes fill them.
    enum Coluna { INICIAL, ATUALIZADO, EMPENHADO, LIQUIDADO, PAGO };
    static constexpr int kColunas = 5;
    static const QString ChaveLinha; // "QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;MODALIDADE"

    // Fills `CDS` (defining its columns on the first run; the caller empties it) and leaves it
    // ordered by the line key. Database errors propagate; rows made until then stay.
    static void GeraQuadro(mem::MemTable &CDS, ContextoExecucao &contexto);

    // The generator as data for a run ending at `dataFimSQL`: both blocks, a pass per amount column.
    static DescricaoQuadro Descricao(const QString &dataFimSQL);

    // The columns of the result table, defined when the table has none yet.
    static void DefineColunas(mem::MemTable &CDS);
    // How a statement row becomes a line (eight-field key, classification columns).
    static FormatoLinhas FormatoLinha();

protected:
    // The condition (from WHERE on) of an amount column of a block, with the run's end date;
    // empty for a block other than 1 and 2.
    static CondicaoPasso Condicao(int quadro, Coluna coluna, const QString &dataFimSQL);
    // One block: a pass per amount column whose condition is not empty. Blocks other than 1 to 4
    // add nothing.
    static void MontaLinhas(ContextoExecucao &contexto, int quadro, int seq, mem::MemTable &CDS,
                            const QString &titulo, const std::array<CondicaoPasso, kColunas> &condicoes);
};
