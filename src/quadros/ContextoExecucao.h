#pragma once

#include "Andamento.h"
#include "ConsultaClasse.h"
#include "Dinheiro.h"
#include "DescricaoPasso.h"
#include "LeituraPorFins.h"
#include "MemTable.h"
#include "NomesReceita.h"
#include "ParametrosExecucao.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Quadro 5's two bases: the rounded totals of Quadro 1's total row (SEQ 50), set by GeraQuadroB
// and divided by in GeraQuadroC; 0 until a B run sets them, which leaves C's percentages missing.
struct BasesQuadro5
{
    Dinheiro previsao;    // PREV_ATUAL
    Dinheiro arrecadacao; // ACUMULADO
};

// The other Quadros a run computes on its way (Quadro 5 computes Quadros 1 and 3), by the name of
// their own result table ("cdsQ1", "cdsQ3").
using QuadrosIntermediarios = std::map<QString, mem::MemTable>;

// The state of one report run, made by the run and handed to every generator it calls: the run
// parameters in, the statement runner, and what one generator leaves for another (Quadro 5's
// bases). Nothing of a run lives anywhere else, so two runs in one process (the minimum panel
// and a Quadro screen) never see each other's values. Not shared between threads.
class ContextoExecucao
{
public:
    // `conjunta`, when given, holds the unified statements of this run together with the runs of
    // the other period ends it was made for (one of them this run's end); it must outlive the run.
    ContextoExecucao(ConsultaClasse &consulta, const ParametrosExecucao &parametros,
                     LeituraPorFins *conjunta = nullptr)
        : m_consulta(consulta), m_parametros(parametros), m_propria(consulta, {parametros.fim}),
          m_conjunta(conjunta)
    {
    }

    const ParametrosExecucao &parametros() const { return m_parametros; }
    QString dataFimSQL() const { return m_parametros.DataFimSQL(); }
    int escala() const { return m_parametros.Escala; }

    BasesQuadro5 bases;
    // Kept so that a trace of the run's figures reads them rather than computing them again.
    QuadrosIntermediarios intermediarios;

    // Who follows the run (the window's wait screen): told of each statement before it is issued,
    // under `titulo` ("Quadro 3"), and asked then whether the run was cancelled (it throws
    // proc::OperacaoCancelada). Null: nobody.
    proc::Andamento *andamento = nullptr;
    QString titulo;

    // The one place that decides which statements a run issues. Specified: each pass's own
    // statement in order, each applied (`aplica(i, rows)`) before the next is issued, so a failing
    // statement leaves the rows of the passes before it. Unified: one statement for all the
    // passes (they share a head), applied pass by pass as if each had run alone; the same passes
    // asked for again in this run reuse its rows rather than issuing it twice. Database errors
    // propagate.
    void executa(const std::vector<Passo> &passos, const std::function<void(size_t, const fb::ResultSet &)> &aplica);

    // Tells `andamento` (if any) what comes next, after asking whether the run was cancelled.
    void informa(const QString &texto, int passo = 0, int passos = 0);

    // The names of the revenue codes, read at the first call of the run.
    const NomesReceita &nomesReceita();

private:
    ConsultaClasse &m_consulta;
    ParametrosExecucao m_parametros;
    LeituraPorFins m_propria; // the unified statements of this run alone
    LeituraPorFins *m_conjunta;
    std::optional<NomesReceita> m_nomesReceita;
};
