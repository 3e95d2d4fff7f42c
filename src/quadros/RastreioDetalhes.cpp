#include "RastreioDetalhes.h"

#include "FbTransaction.h"
#include "LinhasDiario.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// The name the accountant knows a pass by, from the result column it feeds and how.
struct NomePasso
{
    const char *coluna;
    ModoPasso modo;
    const char *nome;
};

const NomePasso kNomes[] = {
    {"PREV_INICIAL", ModoPasso::Acrescenta, "Previsão inicial"},
    {"PREV_ATUAL", ModoPasso::Substitui, "Previsão atualizada"},
    {"ACUMULADO", ModoPasso::Substitui, "Arrecadação"},
    {"ACUMULADO", ModoPasso::Subtrai, "Dedução"},
    {"INICIAL", ModoPasso::Acrescenta, "Dotação inicial"},
    {"ATUALIZADO", ModoPasso::Substitui, "Dotação atualizada"},
    {"EMPENHADO", ModoPasso::Substitui, "Empenho"},
    {"LIQUIDADO", ModoPasso::Substitui, "Liquidação"},
    {"PAGO", ModoPasso::Substitui, "Pagamento"},
};

QString nomeDo(const Passo &passo)
{
    for (const NomePasso &n : kNomes)
        if (passo.colunaDestino == QLatin1String(n.coluna) && passo.modo == n.modo)
            return QString::fromUtf8(n.nome);
    return passo.colunaDestino;
}

// One pass of a generator, as it ran: the section it belongs to and the pass itself.
struct PassoDaSecao
{
    Secao secao;
    Passo passo;
};

std::vector<PassoDaSecao> passosDasSecoes(const DescricaoQuadro &d)
{
    std::vector<PassoDaSecao> passos;
    for (const EtapaQuadro &e : d.etapas)
        if (e.tipo == EtapaQuadro::Tipo::Secao)
            for (const Passo &p : e.passos)
                passos.push_back({e.secao, p});
    return passos;
}

const QString kPrefixoColuna = QStringLiteral("RASTREIO_");

// Texts as the statements compare them: trailing blanks do not count.
QString comparavel(const QVariant &v)
{
    QString t = v.isNull() ? QString() : v.toString();
    qsizetype fim = t.size();
    while (fim > 0 && t[fim - 1] == u' ')
        --fim;
    t.truncate(fim);
    return t;
}

// A key as the generator looks rows up: texts, a null one as empty text.
using Chave = QStringList;
// A group as the statement forms it: a null value apart from an empty text.
using Grupo = std::vector<std::optional<QString>>;

// A parcel as the passes see it: its row's key, section and sign, and whether the later passes
// reach it (they update the first row of a key) and which of its key's rows the first pass made.
struct Pedido
{
    Chave chave; // after QUADRO
    int quadro;
    int seq;
    QString coluna;
    int sinal;
    bool primeira;
    int ordinal;
};

// The lines of one group of a pass, and whether each of its two sums has a value.
struct LinhasGrupo
{
    std::vector<fb::Row> linhas;
    bool temPositivo = false;
    bool temNegativo = false;
};

constexpr int kChavesNoFiltro = 16; // more keys than this: the pass's lines are sorted out here

QString identificador(const QString &coluna)
{
    return QLatin1Char('"') + coluna + QLatin1Char('"');
}

// The pass's lines with its group items, optionally only those of the keys asked.
QString instrucaoLinhas(const Passo &passo, const FormatoLinhas &formato, qsizetype chaves)
{
    QStringList itens;
    for (const ItemConsulta &i : passo.cabeca->itens)
        itens << i.texto();
    for (const mem::ColumnDef &c : LinhasDiario::Colunas())
        itens << QStringLiteral("P.%1 AS \"%2%1\"").arg(c.name, kPrefixoColuna);
    const QString linhas = QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM CONDIA_TCE P ") + passo.cabeca->juncoes + passo.condicao.texto();
    if (chaves == 0)
        return linhas;
    QStringList ramos;
    for (qsizetype k = 0; k < chaves; ++k) {
        QStringList termos;
        for (const QString &c : formato.colunasChaveConsulta)
            termos << QStringLiteral("COALESCE(L.%1, '') = ?").arg(identificador(c));
        ramos << QLatin1Char('(') + termos.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return QStringLiteral("SELECT * FROM (") + linhas + QStringLiteral(") L WHERE ") +
           ramos.join(QStringLiteral(" OR "));
}

class Rastreio
{
public:
    Rastreio(fb::Attachment &conexao, const DescricaoQuadro &gerador, const mem::MemTable &tabela,
             mem::MemTable &lancamentos)
        : m_conexao(conexao), m_gerador(gerador), m_passos(passosDasSecoes(gerador)), m_tabela(tabela),
          m_lancamentos(lancamentos)
    {
        const QStringList chave = gerador.formato.chave.split(u';');
        for (const QString &c : chave)
            m_colunasChave.push_back(tabela.columnIndex(c));
        m_quadro = m_colunasChave.front();
        m_seq = tabela.columnIndex(QStringLiteral("SEQ"));
        // The rows of each key, in the table's order.
        for (int r = 0; r < tabela.rowCount(); ++r)
            m_linhasDaChave[chaveDaLinha(r)].push_back(r);
    }

    void pede(const ParcelaDetalhe &parcela)
    {
        const Chave chave = chaveDaLinha(parcela.linha);
        const std::vector<int> &mesmas = m_linhasDaChave[chave];
        const int seq = m_tabela.value(parcela.linha, m_seq).toInt();
        int ordinal = 0;
        for (int r : mesmas)
            if (r < parcela.linha && m_tabela.value(r, m_seq).toInt() == seq)
                ++ordinal;
        Pedido pedido{chave.mid(1), m_tabela.value(parcela.linha, m_quadro).toInt(), seq, parcela.coluna,
                      parcela.sinal, mesmas.front() == parcela.linha, ordinal};
        for (size_t i = 0; i < m_passos.size(); ++i)
            if (alcanca(m_passos[i], pedido))
                m_chavesDoPasso[i].insert(pedido.chave);
        m_pedidos.push_back(std::move(pedido));
    }

    void lista()
    {
        {
            fb::Transaction transacao(m_conexao, fb::Transaction::Access::ReadOnly);
            for (const auto &[passo, chaves] : m_chavesDoPasso)
                m_grupos[passo] = gruposDoPasso(transacao, m_passos[passo].passo, chaves);
            transacao.commit();
        }
        for (const Pedido &pedido : m_pedidos)
            listaPedido(pedido);
    }

private:
    Chave chaveDaLinha(int r) const
    {
        Chave chave;
        for (int c : m_colunasChave)
            chave << comparavel(m_tabela.value(r, c));
        return chave;
    }

    // Whether the pass writes the parcel's cell: the first pass its own section's rows, the later
    // ones the first row of a key of their block.
    static bool alcanca(const PassoDaSecao &p, const Pedido &pedido)
    {
        if (p.passo.colunaDestino != pedido.coluna || p.secao.quadro != pedido.quadro)
            return false;
        return p.passo.modo == ModoPasso::Acrescenta ? p.secao.seq == pedido.seq : pedido.primeira;
    }

    using Grupos = std::map<Chave, std::map<Grupo, LinhasGrupo>>;

    Grupos gruposDoPasso(fb::Transaction &transacao, const Passo &passo, const std::set<Chave> &chaves)
    {
        const FormatoLinhas &formato = m_gerador.formato;
        const bool filtra = qsizetype(chaves.size()) <= kChavesNoFiltro;
        QVariantList parametros;
        if (filtra)
            for (const Chave &chave : chaves)
                for (const QString &valor : chave)
                    parametros << valor;
        fb::Statement instrucao(transacao, instrucaoLinhas(passo, formato, filtra ? qsizetype(chaves.size()) : 0));
        m_itens = int(instrucao.columns().size()) - int(LinhasDiario::kColunas);
        std::vector<int> colunasChave;
        for (const QString &c : formato.colunasChaveConsulta)
            colunasChave.push_back(instrucao.columnIndex(c));
        const Lados lados = ladosDe(passo.montante);

        Grupos grupos;
        fb::Cursor cursor = instrucao.open(parametros);
        while (cursor.next()) {
            const fb::Row &linha = cursor.row();
            Chave chave;
            for (int c : colunasChave)
                chave << comparavel(linha[size_t(c)]);
            if (!chaves.contains(chave))
                continue;
            Grupo grupo;
            for (int c = 0; c < m_itens; ++c)
                grupo.push_back(linha[size_t(c)].isNull() ? std::nullopt
                                                          : std::optional<QString>(comparavel(linha[size_t(c)])));
            LinhasGrupo &g = grupos[chave][grupo];
            g.temPositivo = g.temPositivo || !linha[size_t(lados.positiva)].isNull();
            g.temNegativo = g.temNegativo || !linha[size_t(lados.negativa)].isNull();
            g.linhas.push_back(linha);
        }
        return grupos;
    }

    struct Lados
    {
        int positiva;
        int negativa;
    };

    Lados ladosDe(const Montante &m) const
    {
        const int debito = m_itens + LinhasDiario::DEBIT;
        const int credito = m_itens + LinhasDiario::CREDI;
        return m.sinalDebito() > 0 ? Lados{debito, credito} : Lados{credito, debito};
    }

    // The passes replayed in their order for the parcel's cell: the first pass puts in the group
    // that made the row, a later one the last of its groups (each replaced the one before),
    // deductions every group; the revenue Quadros take only a code's first group in each pass.
    void listaPedido(const Pedido &pedido)
    {
        struct Contado
        {
            const Passo *passo;
            const LinhasGrupo *grupo;
            int sinal; // deductions are subtracted from the cell
        };
        std::vector<Contado> contados;
        // The revenue Quadros apply one group per code: a code the join names twice counts once.
        const bool umGrupoPorChave = m_gerador.formato.nomeiaReceitas();
        for (const auto &[i, grupos] : m_grupos) {
            if (!alcanca(m_passos[i], pedido))
                continue;
            const auto achados = grupos.find(pedido.chave);
            if (achados == grupos.end())
                continue;
            const Passo &passo = m_passos[i].passo;
            const Passo *n = &passo;
            std::vector<const LinhasGrupo *> ordem; // as the statement's grouping sorts them
            for (const auto &[grupo, linhas] : achados->second)
                ordem.push_back(&linhas);
            if (passo.modo == ModoPasso::Acrescenta) {
                contados.clear();
                if (size_t(pedido.ordinal) < ordem.size())
                    contados.push_back({n, ordem[size_t(pedido.ordinal)], pedido.sinal});
            } else if (passo.modo == ModoPasso::Substitui) {
                contados = {{n, umGrupoPorChave ? ordem.front() : ordem.back(), pedido.sinal}};
            } else if (umGrupoPorChave) {
                contados.push_back({n, ordem.front(), -pedido.sinal});
            } else {
                for (const LinhasGrupo *g : ordem)
                    contados.push_back({n, g, -pedido.sinal});
            }
        }
        for (const Contado &c : contados)
            listaGrupo(*c.grupo, *c.passo, c.sinal);
    }

    void listaGrupo(const LinhasGrupo &g, const Passo &passo, int sinal)
    {
        const auto [positiva, negativa] = ladosDe(passo.montante);
        const bool debitoMenosCredito = passo.montante.sinalDebito() > 0;
        const QString nome = nomeDo(passo);
        const bool nulo = !g.temPositivo || !g.temNegativo;
        QString origem = nome;
        if (nulo) {
            const bool debitoFalta = debitoMenosCredito ? !g.temPositivo : !g.temNegativo;
            const bool creditoFalta = debitoMenosCredito ? !g.temNegativo : !g.temPositivo;
            const QString falta = debitoFalta && creditoFalta ? QStringLiteral("nem débito nem crédito")
                                  : debitoFalta               ? QStringLiteral("nenhum débito")
                                                              : QStringLiteral("nenhum crédito");
            origem = QStringLiteral("%1 - conta 0: o grupo não tem %2, e sua soma é nula").arg(nome, falta);
        }
        for (const fb::Row &linha : g.linhas) {
            double valor = 0.0;
            if (!nulo)
                valor = sinal * (linha[size_t(positiva)].toDouble() - linha[size_t(negativa)].toDouble());
            acrescenta(linha, origem, valor);
        }
    }

    // A line of the table: its journal columns as read, DATAE as text, then ORIGEM and VALOR.
    void acrescenta(const fb::Row &linha, const QString &origem, double valor)
    {
        const int r = m_lancamentos.append();
        for (int c = 0; c < LinhasDiario::kColunas; ++c) {
            const QVariant &v = linha[size_t(m_itens + c)];
            m_lancamentos.setValue(r, c, c == LinhasDiario::DATAE ? LinhasDiario::TextoDataHora(v) : v);
        }
        m_lancamentos.setValue(r, LinhasDiario::kColunas, origem);
        m_lancamentos.setValue(r, LinhasDiario::kColunas + 1, valor);
    }

    fb::Attachment &m_conexao;
    const DescricaoQuadro &m_gerador;
    std::vector<PassoDaSecao> m_passos;
    const mem::MemTable &m_tabela;
    mem::MemTable &m_lancamentos;
    std::vector<int> m_colunasChave;
    int m_quadro = 0;
    int m_seq = 0;
    QHash<Chave, std::vector<int>> m_linhasDaChave;
    std::vector<Pedido> m_pedidos;
    std::map<size_t, std::set<Chave>> m_chavesDoPasso; // the keys each pass is read for
    std::map<size_t, Grupos> m_grupos;                // in pass order
    int m_itens = 0;                                   // group items before the journal columns
};

} // namespace

void DefineColunasRastreio(mem::MemTable &lancamentos)
{
    LinhasDiario::DefineColunas(lancamentos, {{QStringLiteral("ORIGEM"), mem::ColumnType::Text, 160},
                                              {QStringLiteral("VALOR"), mem::ColumnType::Float}});
}

void RastreiaDetalhes(fb::Attachment &conexao, const DescricaoQuadro &gerador, const mem::MemTable &tabela,
                      const std::vector<ParcelaDetalhe> &parcelas, mem::MemTable &lancamentos)
{
    DefineColunasRastreio(lancamentos);
    Rastreio rastreio(conexao, gerador, tabela, lancamentos);
    for (const ParcelaDetalhe &p : parcelas)
        rastreio.pede(p);
    rastreio.lista();
}
