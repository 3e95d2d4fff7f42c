#include "InstrucaoAgrupada.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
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

// The amount with every SUM(x) replaced by what `troca` makes of x.
QString trocaSomas(const QString &montante, const std::function<QString(const QString &)> &troca)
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
        resultado += montante.mid(desde, m.capturedStart() - desde) +
                     troca(montante.mid(m.capturedEnd(), fim - m.capturedEnd()));
        desde = fim + 1;
    }
    return resultado + montante.mid(desde);
}

// Whether every column a text names is the journal's (alias P).
bool soDoDiario(const QString &texto)
{
    static const QRegularExpression coluna(QStringLiteral("\\b([A-Za-z]\\w*)\\.[A-Za-z_]"));
    for (auto it = coluna.globalMatch(texto); it.hasNext();)
        if (it.next().captured(1).compare(QLatin1String("P"), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

const QRegularExpression &origemDoDiario()
{
    static const QRegularExpression origem(QStringLiteral("^\\s*FROM\\s+(\\w+)\\s+P\\b(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    return origem;
}

QString doGrupo(QString texto)
{
    static const QRegularExpression p(QStringLiteral("\\bP\\."));
    return texto.replace(p, QStringLiteral("G."));
}

// One branch per statement inside the sums, the WHERE the OR of the branches.
QString unificaNaOrigem(const std::vector<InstrucaoAgrupada> &instrucoes, const QStringList &ramos)
{
    const InstrucaoAgrupada &primeira = instrucoes.front();
    QStringList itens{primeira.chaves};
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        const QString &r = ramos[qsizetype(i)];
        const QString montante = trocaSomas(instrucoes[i].montante, [&](const QString &x) {
            return QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(r, x);
        });
        itens << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
              << QStringLiteral("COUNT(CASE WHEN %1 THEN 1 END) AS \"%2\"").arg(r, apelidoLinhas(i));
    }
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QLatin1Char(' ') + primeira.origem +
           QStringLiteral(" WHERE ") + ramos.join(QStringLiteral(" OR ")) + QLatin1Char(' ') + primeira.cauda;
}

// When the WHERE texts and amounts read the journal alone, its rows are first summed per branch
// and per journal column the items and joins use; the joins then meet each such group once,
// not each row. A group joined to k rows counts k times either way.
QString unificaAgrupandoODiario(const std::vector<InstrucaoAgrupada> &instrucoes, const QStringList &ramos,
                                const QString &tabela, const QString &juncoes)
{
    const InstrucaoAgrupada &primeira = instrucoes.front();
    static const QRegularExpression colunaP(QStringLiteral("\\bP\\.(\\w+)"));
    QStringList colunas;
    for (auto it = colunaP.globalMatch(primeira.chaves + QLatin1Char(' ') + juncoes); it.hasNext();) {
        const QString c = QStringLiteral("P.") + it.next().captured(1);
        if (!colunas.contains(c))
            colunas << c;
    }
    QStringList internos = colunas;
    QStringList itens{doGrupo(primeira.chaves)};
    for (size_t i = 0; i < instrucoes.size(); ++i) {
        const QString &r = ramos[qsizetype(i)];
        int k = 0;
        const QString montante = trocaSomas(instrucoes[i].montante, [&](const QString &x) {
            const QString nome = QStringLiteral("UNIF_SOMA_%1_%2").arg(i + 1).arg(++k);
            internos << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END) AS %3").arg(r, x, nome);
            return QStringLiteral("SUM(G.%1)").arg(nome);
        });
        internos << QStringLiteral("COUNT(CASE WHEN %1 THEN 1 END) AS UNIF_CONTA_%2").arg(r).arg(i + 1);
        itens << QStringLiteral("%1 AS \"%2\"").arg(montante, apelidoValor(i))
              << QStringLiteral("SUM(G.UNIF_CONTA_%1) AS \"%2\"").arg(i + 1).arg(apelidoLinhas(i));
    }
    const QString grupos = QStringLiteral("SELECT ") + internos.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM ") + tabela + QStringLiteral(" P WHERE ") +
                           ramos.join(QStringLiteral(" OR ")) + QStringLiteral(" GROUP BY ") +
                           colunas.join(QStringLiteral(", "));
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + grupos +
           QStringLiteral(") G") + doGrupo(juncoes) + QLatin1Char(' ') + doGrupo(primeira.cauda);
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
    QStringList ramos;
    bool leSoODiario = true;
    for (const InstrucaoAgrupada &instrucao : instrucoes) {
        if (instrucao.chaves != primeira.chaves || instrucao.origem != primeira.origem ||
            instrucao.cauda != primeira.cauda)
            throw std::invalid_argument("instruções de formas diferentes: " + instrucao.texto().toStdString());
        ramos << ramo(instrucao.condicao);
        leSoODiario = leSoODiario && soDoDiario(ramos.back()) && soDoDiario(instrucao.montante);
    }
    const QRegularExpressionMatch diario = origemDoDiario().match(primeira.origem);
    if (leSoODiario && diario.hasMatch())
        return unificaAgrupandoODiario(instrucoes, ramos, diario.captured(1), diario.captured(2));
    return unificaNaOrigem(instrucoes, ramos);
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
