/*
 * Loads RECTAB into a hash once, at construction, and answers each name lookup from memory by
 * trying two forms of the code.
 */
#include "NomesReceita.h"

namespace {

// Texts compare in the database as if padded with blanks: trailing ones make no difference.
QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

} // namespace

const QString NomesReceita::Instrucao =
    QStringLiteral("SELECT R.CODRENUMERO, R.NOMRE FROM RECTAB R WHERE R.CODRENUMERO IS NOT NULL ORDER BY R.CODRE");

NomesReceita::NomesReceita(ConsultaClasse &consulta)
{
    for (const fb::Row &linha : consulta.abre(Instrucao).rows) {
        const QString numero = semBrancosFinais(linha[0].toString());
        // The first row of a number keeps its place even when its name is null, so a later
        // duplicate does not supply one.
        if (!m_primeiro.contains(numero))
            m_primeiro.insert(numero, linha[1].isNull() ? QString() : linha[1].toString());
    }
}

QString NomesReceita::nome(const QString &codigo) const
{
    if (codigo.isEmpty())
        return QString();
    // Code 11125001 is looked up as 111250010000, then as 1112500100.
    const QString daJuncao = m_primeiro.value(codigo + QStringLiteral("0000"));
    if (!daJuncao.isEmpty() || codigo.size() > 10)
        return daJuncao;
    return m_primeiro.value(codigo.leftJustified(10, u'0'));
}
