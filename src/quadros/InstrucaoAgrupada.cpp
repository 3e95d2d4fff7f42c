#include "InstrucaoAgrupada.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

QString apelidoValor(size_t i)
{
    return QStringLiteral("UNIF_VALOR_%1").arg(i + 1);
}

QString apelidoLinhas(size_t i)
{
    return QStringLiteral("UNIF_LINHAS_%1").arg(i + 1);
}

// The WHERE text without its keyword, in parentheses.
QString ramo(const QString &condicao)
{
    static const QRegularExpression where(QStringLiteral("^\\s*WHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = where.match(condicao);
    if (!m.hasMatch())
        throw std::invalid_argument("condição sem WHERE: " + condicao.toStdString());
    return QLatin1Char('(') + condicao.mid(m.capturedEnd()) + QLatin1Char(')');
}

// Every SUM(x) of the amount as SUM(CASE WHEN branch THEN x END).
QString somaNoRamo(const QString &montante, const QString &ramo)
{
    static const QRegularExpression soma(QStringLiteral("\\bSUM\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    qsizetype desde = 0;
    for (auto it = soma.globalMatch(montante); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        qsizetype fim = m.capturedEnd();
        for (int nivel = 1; fim < montante.size(); ++fim) {
            nivel += montante[fim] == u'(' ? 1 : montante[fim] == u')' ? -1 : 0;
            if (nivel == 0)
                break;
        }
        if (fim >= montante.size())
            throw std::invalid_argument("SUM sem fecho: " + montante.toStdString());
        resultado += montante.mid(desde, m.capturedEnd() - desde) + QStringLiteral("CASE WHEN ") + ramo +
                     QStringLiteral(" THEN ") + montante.mid(m.capturedEnd(), fim - m.capturedEnd()) +
                     QStringLiteral(" END");
        desde = fim;
    }
    return resultado + montante.mid(desde);
}

} // namespace

QString InstrucaoAgrupada::texto() const
{
    return QStringLiteral("SELECT ") + chaves + QStringLiteral(", ") + montante + QStringLiteral(" AS \"") + apelido +
           QStringLiteral("\" ") + origem + condicao + cauda;
}

QString InstrucaoUnificada(const std::vector<InstrucaoAgrupada> &instrucoes)
{
    if (instrucoes.empty())
        throw std::invalid_argument("nenhuma instrução a unificar");
    const InstrucaoAgrupada &primeira = instrucoes.front();
    QStringList itens{primeira.chaves};
    QStringList ramos;
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        const InstrucaoAgrupada &instrucao = instrucoes[i];
        if (instrucao.chaves != primeira.chaves || instrucao.origem != primeira.origem ||
            instrucao.cauda != primeira.cauda)
            throw std::invalid_argument("instruções de formas diferentes: " + instrucao.texto().toStdString());
        const QString r = ramo(instrucao.condicao);
        itens << QStringLiteral("%1 AS \"%2\"").arg(somaNoRamo(instrucao.montante, r), apelidoValor(i))
              << QStringLiteral("COUNT(CASE WHEN %1 THEN 1 END) AS \"%2\"").arg(r, apelidoLinhas(i));
        ramos << r;
    }
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QLatin1Char(' ') + primeira.origem +
           QStringLiteral(" WHERE ") + ramos.join(QStringLiteral(" OR ")) + QLatin1Char(' ') + primeira.cauda;
}

std::vector<fb::ResultSet> SeparaInstrucoes(const fb::ResultSet &unificado, const std::vector<InstrucaoAgrupada> &instrucoes)
{
    const qsizetype chaves = unificado.columns.size() - 2 * qsizetype(instrucoes.size());
    if (chaves < 0)
        throw std::invalid_argument("resultado unificado sem as colunas dos ramos");
    std::vector<fb::ResultSet> separados(instrucoes.size());
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        separados[i].columns = unificado.columns.mid(0, chaves);
        separados[i].columns << instrucoes[i].apelido;
    }
    for (const fb::Row &linha : unificado.rows) {
        for (size_t i = 0; i < instrucoes.size(); ++i) {
            const size_t valor = size_t(chaves) + 2 * i;
            if (linha[valor + 1].toLongLong() == 0)
                continue;
            fb::Row r(linha.begin(), linha.begin() + chaves);
            r.push_back(linha[valor]);
            separados[i].rows.push_back(std::move(r));
        }
    }
    return separados;
}
