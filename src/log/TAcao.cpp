/*
 * Maps each action code to the fixed word stored in the log table.
 */
#include "TAcao.h"

QString TextoAcao(TAcao acao)
{
    switch (acao) {
    case TAcao::acIncluiu:
        return QStringLiteral("INCLUIU");
    case TAcao::acAlterou:
        return QStringLiteral("ALTEROU");
    case TAcao::acExcluiu:
        return QStringLiteral("EXCLUIU");
    case TAcao::acExecutou:
        return QStringLiteral("EXECUTOU");
    case TAcao::acEntrou:
        return QStringLiteral("ENTROU");
    case TAcao::acSaiu:
        return QStringLiteral("SAIU");
    case TAcao::acSQL:
        return QStringLiteral("SQL");
    case TAcao::acErro:
        return QStringLiteral("ERRO");
    case TAcao::acMsg:
        return QStringLiteral("MSG");
    case TAcao::acLayout:
        return QStringLiteral("LAYOUT");
    case TAcao::acImplanta:
        return QStringLiteral("IMPLANTA");
    }
    // Reached only by a number cast to TAcao that matches no enumerator. With no default label, a
    // compiler can warn about a code missing above.
    return {};
}
