#pragma once

#include "ContextoExecucao.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"
#include "TelaEspera.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Tdm;

// What a report run needs from its caller.
struct PedidoQuadro
{
    int quadro = 1;          // 1, 2, 3 or 5
    QDate dataFim;           // only the end bounds the computation
    int escala = 1;          // 1 or 1000
    QString parametroQuadro2; // the stored Quadro 2 setting, handed to its generator
    std::optional<Instrucoes> instrucoes; // InstrucoesConfiguradas() when absent
    bool somenteLeitura = false;          // RECTAB is not rebuilt: the run reads the codes as stored
};

// The computing half of a Quadro's report run, shared by the screens and the quadros command:
// last-journal check, RECTAB rebuild (Quadro 1), run parameters, emptying and generator, with
// the wait screen opened at the moment each Quadro shows it and closed on every path out. The run
// makes its own context (ContextoExecucao) and hands it to the generators. Returns the refusal of
// the period (RecusaDoPeriodo, against the fiscal year of TELV.INI), empty when the Quadro was
// computed; database errors propagate.
// `tabelas` are the Quadro's result tables in order (cdsQ1 / cdsQ2 / cdsQ3 / cdsQ5A, B, C), filled
// by the run; `bases`, when given, receives Quadro 5's bases (zeros for the other Quadros);
// `intermediarios`, when given, the other Quadros the run computed on its way (Quadro 5's 1 and 3).
QString ExecutaQuadro(const PedidoQuadro &pedido, Tdm &dm, const std::vector<mem::MemTable *> &tabelas,
                   FabricaTelaEspera &espera, BasesQuadro5 *bases = nullptr,
                   QuadrosIntermediarios *intermediarios = nullptr);

// Names of a Quadro's result tables, as the report data modules call them.
std::vector<QString> NomesTabelasQuadro(int quadro);
