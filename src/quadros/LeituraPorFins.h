#pragma once

#include "ConsultaClasse.h"
#include "DescricaoPasso.h"
#include "FbStatement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The unified statements of the runs of one year at several period ends (the minimum per
// quarter), each issued once for all the ends and kept for the run of every end: a run of the
// same passes at another end, or again at the same end, reads the rows kept. One per group of
// runs; not shared between threads.
class LeituraPorFins
{
public:
    // `fins`: each end, in ascending order.
    LeituraPorFins(ConsultaClasse &consulta, std::vector<QDate> fins) : m_consulta(consulta), m_fins(std::move(fins)) {}

    // The rows of each pass for the run ending at `fim` (one of the ends), as the passes'
    // unified statement of that end alone gives them. Throws std::invalid_argument for an end not
    // given at construction; database errors propagate.
    const std::vector<fb::ResultSet> &linhas(const std::vector<Passo> &passos, const QDate &fim);

private:
    // Whether the join's key is unique in its table; asked of the database once.
    bool chaveUnica(const JuncaoPorChave &juncao);

    ConsultaClasse &m_consulta;
    std::vector<QDate> m_fins;
    std::map<QString, std::vector<std::vector<fb::ResultSet>>> m_lidas; // by statement text: [end][pass]
    std::map<QString, bool> m_chavesUnicas;                               // by JuncaoPorChave::chaveDaTabela
};
