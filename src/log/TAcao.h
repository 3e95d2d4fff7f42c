#pragma once

#include <QString>

// The action codes of the audit log, in the suite's order.
enum class TAcao {
    acIncluiu,
    acAlterou,
    acExcluiu,
    acExecutou,
    acEntrou,
    acSaiu,
    acSQL,
    acErro,
    acMsg,
    acLayout,
    acImplanta,
};

// The text stored in LOG_DB.ACAO: "INCLUIU", "ALTEROU", ...
QString TextoAcao(TAcao acao);
