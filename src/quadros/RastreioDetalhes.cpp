#include "RastreioDetalhes.h"

#include "FbTransaction.h"
#include "LinhasDiario.h"
#include "MontaLinhas.h"
#include "RamosPassos.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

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

// The lines of one group of a pass (rows of the table of lines read), and whether each of its
// two sums has a value.
struct LinhasGrupo
{
    std::vector<int> linhas;
    bool temDebito = false;
    bool temCredito = false;
};

constexpr int kChavesNoFiltro = 16; // more keys than this: the pass's lines are sorted out here
constexpr size_t kChavesPorLeitura = 500; // DB_KEYs in one IN list
constexpr size_t kPendentesPorLeitura = 64; // lines kept before the marks of their values are read

QString identificador(const QString &coluna)
{
    return QLatin1Char('"') + coluna + QLatin1Char('"');
}

const QString kPrefixoPasso = QStringLiteral("RASTREIO_PASSO_");

// One statement for the lines of several passes of one head: the group items, the journal columns
// and, for each pass, whether its WHERE text holds for the line (its own terms verbatim, besides
// the terms every pass has, which the statement requires); only the lines of the `chaves` keys
// asked.
QString instrucaoLinhas(const std::vector<Passo> &passos, const FormatoLinhas &formato, qsizetype chaves)
{
    const RamosPassos ramos(passos);
    QStringList itens, proprios;
    for (const ItemConsulta &i : passos.front().cabeca->itens)
        itens << i.texto();
    for (const mem::ColumnDef &c : LinhasDiario::Colunas())
        itens << QStringLiteral("P.%1 AS \"%2%1\"").arg(c.name, kPrefixoColuna);
    for (size_t k = 0; k < passos.size(); ++k) {
        const QString ramo = Conjuncao(TextosDosTermos(ramos.proprios[k]));
        proprios << ramo;
        itens << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS \"%2%3\"").arg(ramo, kPrefixoPasso).arg(k);
    }
    const QString linhas = QStringLiteral("SELECT ") + itens.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM CONDIA_TCE P ") + passos.front().cabeca->juncoes +
                           QStringLiteral("WHERE ") +
                           Conjuncao(TextosDosTermos(ramos.comuns) << Disjuncao(proprios));
    QStringList ramosChave;
    for (qsizetype k = 0; k < chaves; ++k) {
        QStringList termos;
        for (const QString &c : formato.colunasChaveConsulta)
            termos << QStringLiteral("COALESCE(L.%1, '') = ?").arg(identificador(c));
        ramosChave << QLatin1Char('(') + termos.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return QStringLiteral("SELECT * FROM (") + linhas + QStringLiteral(") L WHERE ") +
           ramosChave.join(QStringLiteral(" OR "));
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
        LinhasDiario::DefineColunas(m_linhas);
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
        // The passes read, by head: one statement reads the lines of all the passes of a head.
        std::map<const CabecaPassos *, std::vector<size_t>> porCabeca;
        for (const auto &[passo, chaves] : m_chavesDoPasso)
            porCabeca[m_passos[passo].passo.cabeca].push_back(passo);
        {
            fb::Transaction transacao(m_conexao, fb::Transaction::Access::ReadOnly);
            for (const auto &[cabeca, passos] : porCabeca)
                leGrupos(transacao, passos);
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

    // Reads the lines of `passos` (indexes into m_passos, of one head) once, each line that a pass
    // counts for a key it is read for going into that pass's group of the key.
    void leGrupos(fb::Transaction &transacao, const std::vector<size_t> &passos)
    {
        std::vector<Passo> descritos;
        std::set<Chave> todas;
        for (size_t p : passos) {
            descritos.push_back(m_passos[p].passo);
            todas.insert(m_chavesDoPasso.at(p).begin(), m_chavesDoPasso.at(p).end());
        }
        if (qsizetype(todas.size()) <= kChavesNoFiltro)
            leGruposJuntandoLinhas(transacao, passos, descritos, todas);
        else
            leGruposPorValor(transacao, passos, descritos);
    }

    // The lines with their group items, joined line by line, only those of `chaves`.
    void leGruposJuntandoLinhas(fb::Transaction &transacao, const std::vector<size_t> &passos,
                                const std::vector<Passo> &descritos, const std::set<Chave> &chaves)
    {
        QVariantList parametros;
        for (const Chave &chave : chaves)
            for (const QString &valor : chave)
                parametros << valor;
        fb::Statement instrucao(transacao, instrucaoLinhas(descritos, m_gerador.formato, qsizetype(chaves.size())));
        const int itens = int(descritos.front().cabeca->itens.size());
        const std::vector<int> colunasChave = colunasDaChave(instrucao.columns());
        LinhasDiario::CopiaLinhas copia(m_linhas, LinhasDiario::kColunas, size_t(itens));
        fb::Cursor cursor = instrucao.open(parametros);
        while (cursor.next()) {
            const fb::Row &linha = cursor.row();
            std::vector<LinhasGrupo *> destinos;
            destinosDe(passos, linha, size_t(itens + LinhasDiario::kColunas), linha, 0, size_t(itens), colunasChave,
                       destinos);
            if (!destinos.empty())
                poeNos(destinos, copia.copia(linha), !linha[size_t(itens + LinhasDiario::DEBIT)].isNull(),
                       !linha[size_t(itens + LinhasDiario::CREDI)].isNull());
        }
    }

    // The lines alone are read, on the terms that read nothing but the line, then the passes' marks
    // and the group items once per distinct value of what the rest of the statement reads, off one
    // line of that value: the journal columns that the joins, the items and the other terms read,
    // and, for a join by a key unique in its table, the columns read from the key's row in place of
    // the key (so thousands of commitments that share their classification are met once). Lines of
    // one value meet the same joined rows, the same terms and the same items, as the statement
    // would give them to each. Values are told apart by their exact texts, as LIKE and the joins
    // tell them.
    void leGruposPorValor(fb::Transaction &transacao, const std::vector<size_t> &passos,
                          const std::vector<Passo> &descritos)
    {
        const CabecaPassos &cabeca = *descritos.front().cabeca;
        const RamosPassos ramos(descritos);
        const ValorDaLinha valorDaLinha = valorDe(transacao, cabeca, ramos);
        QStringList ramosDoDiario, marcas;
        for (const std::vector<TermoWhere> &ramo : ramos.proprios) {
            ramosDoDiario << Conjuncao(TextosDosTermos(ramo, SoDiario));
            marcas << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END")
                          .arg(Conjuncao(TextosDosTermos(ramos.comuns) << Conjuncao(TextosDosTermos(ramo))));
        }

        // The group items (one row per row the joins give) and the passes' marks of values
        // [inicio, fim), read off the lines that stand for them, by their DB_KEYs.
        QStringList colunasValor{QStringLiteral("P.RDB$DB_KEY")};
        for (const ItemConsulta &i : cabeca.itens)
            colunasValor << i.texto();
        colunasValor << marcas;
        const size_t primeiraMarca = 1 + cabeca.itens.size();
        std::vector<QByteArray> representantes; // by value: the DB_KEY of a line of it
        std::vector<std::vector<LinhasGrupo *>> destinos; // by value, once its marks are read
        const auto leMarcas = [&](size_t inicio, size_t fim) {
            destinos.resize(fim);
            QHash<QByteArray, size_t> valorDoRepresentante;
            QStringList chaves;
            for (size_t v = inicio; v < fim; ++v) {
                valorDoRepresentante.insert(representantes[v], v);
                chaves << QStringLiteral("x'%1'").arg(QString::fromLatin1(representantes[v].toHex()));
            }
            fb::Statement itens(transacao, QStringLiteral("SELECT ") + colunasValor.join(QStringLiteral(", ")) +
                                               QStringLiteral(" FROM CONDIA_TCE P ") + cabeca.juncoes +
                                               QStringLiteral("WHERE P.RDB$DB_KEY IN (") +
                                               chaves.join(QStringLiteral(", ")) + QLatin1Char(')'));
            const std::vector<int> colunasChave = colunasDaChave(itens.columns());
            fb::Cursor cursorItens = itens.open();
            while (cursorItens.next()) {
                const fb::Row &r = cursorItens.row();
                destinosDe(passos, r, primeiraMarca, r, 1, cabeca.itens.size(), colunasChave,
                           destinos[valorDoRepresentante.value(r[0].toByteArray())]);
            }
        };

        // The lines, each with its value; a line of each value stands for it. The marks of new
        // values are read every so often while the lines come, so that the lines of values no
        // pass counts (most, for a wide figure) are not kept.
        const QString filtro = Conjuncao(TextosDosTermos(ramos.comuns, SoDiario) << Disjuncao(ramosDoDiario));
        fb::Statement instrucao(transacao, LinhasDiario::Instrucao({QStringLiteral("CONDIA_TCE P"), filtro,
                                                                    {QStringLiteral("P.RDB$DB_KEY")}, QString()}));
        LinhasDiario::CopiaLinhas copia(m_linhas, LinhasDiario::kColunas);
        QHash<QString, size_t> valores;                 // value -> its number
        std::vector<std::pair<int, size_t>> pendentes; // row in m_linhas, value whose marks are not read yet
        fb::Cursor cursor = instrucao.open();
        QString valor;
        while (cursor.next()) {
            const fb::Row &linha = cursor.row();
            valorDaLinha.escreve(valor, linha);
            auto achado = valores.constFind(valor);
            if (achado == valores.constEnd()) {
                achado = valores.insert(valor, representantes.size());
                representantes.push_back(linha[size_t(LinhasDiario::kColunas)].toByteArray());
            }
            const size_t v = *achado;
            if (v < destinos.size()) {
                if (!destinos[v].empty())
                    poeNos(destinos[v], copia.copia(linha), !linha[LinhasDiario::DEBIT].isNull(),
                           !linha[LinhasDiario::CREDI].isNull());
            } else {
                pendentes.emplace_back(copia.copia(linha), v);
                if (representantes.size() - destinos.size() >= kChavesPorLeitura ||
                    pendentes.size() % kPendentesPorLeitura == 0)
                    leMarcas(destinos.size(), representantes.size());
            }
        }
        for (size_t inicio = destinos.size(); inicio < representantes.size(); inicio += kChavesPorLeitura)
            leMarcas(inicio, std::min(representantes.size(), inicio + kChavesPorLeitura));

        for (const auto &[guardada, v] : pendentes)
            poeNos(destinos[v], guardada, !m_linhas.value(guardada, LinhasDiario::DEBIT).isNull(),
                   !m_linhas.value(guardada, LinhasDiario::CREDI).isNull());
    }

    // The columns read from the rows of a join by a key unique in its table (see acrescentaExato),
    // by key as the join compares it when both sides have one type: an integer as such, a text
    // without its trailing blanks. A line whose key has no row reads nulls.
    struct ValoresPorChave
    {
        size_t lugarDaChave; // among the line's columns
        QHash<qint64, QString> porNumero;
        QHash<QString, QString> porTexto;
        QString nulos;

        const QString &daLinha(const fb::Row &linha) const
        {
            const QVariant &chave = linha[lugarDaChave];
            if (chave.isNull())
                return nulos;
            if (chave.typeId() == QMetaType::LongLong) {
                const auto achado = porNumero.constFind(chave.toLongLong());
                return achado == porNumero.cend() ? nulos : *achado;
            }
            const auto achado = porTexto.constFind(comparavel(chave));
            return achado == porTexto.cend() ? nulos : *achado;
        }
    };

    // What a line's value is made of: the journal columns read, by their places in the line, then
    // the columns read through each join by a unique key.
    struct ValorDaLinha
    {
        std::vector<size_t> lugares;
        std::vector<ValoresPorChave> porChave;

        void escreve(QString &valor, const fb::Row &linha) const
        {
            valor.clear();
            for (size_t lugar : lugares)
                acrescentaExato(valor, linha[lugar]);
            for (const ValoresPorChave &lidos : porChave)
                valor += lidos.daLinha(linha);
        }
    };

    // The value of the lines read for passes of `cabeca` split into `ramos`: the columns their
    // groups read (ColunasDoGrupo), a unique join's key replaced by what is read of its row (the
    // key is read by its join alone, as the unified statement also takes it).
    ValorDaLinha valorDe(fb::Transaction &transacao, const CabecaPassos &cabeca, const RamosPassos &ramos)
    {
        ValorDaLinha valor;
        for (const Leitura l : ColunasDoGrupo(cabeca, ramos)) {
            if (const JuncaoPorChave *juncao = juncaoUnicaPela(transacao, cabeca, l))
                valor.porChave.push_back(leValoresPorChave(transacao, *juncao));
            else
                valor.lugares.push_back(lugarNaLinha(ColunaDiario(l)));
        }
        return valor;
    }

    ValoresPorChave leValoresPorChave(fb::Transaction &transacao, const JuncaoPorChave &juncao)
    {
        ValoresPorChave lidos{lugarNaLinha(ColunaDiario(juncao.leitura)), {}, {}};
        QStringList colunas{identificador(juncao.chave)};
        for (const QString &c : juncao.colunas) {
            colunas << identificador(c);
            acrescentaExato(lidos.nulos, QVariant());
        }
        fb::Statement instrucao(transacao, QStringLiteral("SELECT %1 FROM %2 WHERE %3 IS NOT NULL")
                                               .arg(colunas.join(QStringLiteral(", ")), identificador(juncao.tabela),
                                                    identificador(juncao.chave)));
        fb::Cursor cursor = instrucao.open();
        while (cursor.next()) {
            const fb::Row &r = cursor.row();
            QString valores;
            for (size_t c = 1; c < r.size(); ++c)
                acrescentaExato(valores, r[c]);
            if (r[0].typeId() == QMetaType::LongLong)
                lidos.porNumero.insert(r[0].toLongLong(), valores);
            else
                lidos.porTexto.insert(comparavel(r[0]), valores);
        }
        return lidos;
    }

    // The head's join by `leitura` whose key is unique in its table; nullptr when there is none.
    static const JuncaoPorChave *juncaoUnicaPela(fb::Transaction &transacao, const CabecaPassos &cabeca,
                                                 Leitura leitura)
    {
        for (const JuncaoPorChave &j : cabeca.porChave)
            if (j.leitura == leitura) {
                fb::Statement instrucao(transacao, j.instrucaoChaveUnica());
                fb::Cursor cursor = instrucao.open();
                return cursor.next() && cursor.row()[0].toLongLong() > 0 ? &j : nullptr;
            }
        return nullptr;
    }

    // Appends a column's value to a line's value, as LIKE and the joins tell values apart: its
    // exact text, a null apart from every text. Each part is led by its length (a text column
    // holds at most 32.765 characters), so that parts never run into each other.
    static void acrescentaExato(QString &valor, const QVariant &v)
    {
        if (v.isNull()) {
            valor += QChar(char16_t(0xFFFF));
            return;
        }
        const QString texto = v.toString();
        valor += QChar(char16_t(texto.size()));
        valor += texto;
    }

    // The place of a journal column ("P.CODRE") among the line's columns.
    static size_t lugarNaLinha(const QString &coluna)
    {
        const std::vector<mem::ColumnDef> &colunas = LinhasDiario::Colunas();
        for (size_t k = 0; k < colunas.size(); ++k)
            if (QStringLiteral("P.") + colunas[k].name == coluna)
                return k;
        throw std::logic_error("coluna do diário desconhecida: " + coluna.toStdString());
    }

    std::vector<int> colunasDaChave(const QStringList &colunas) const
    {
        std::vector<int> lugares;
        for (const QString &c : m_gerador.formato.colunasChaveConsulta)
            lugares.push_back(int(colunas.indexOf(c)));
        return lugares;
    }

    // The groups that take a line of the items `itens` (`quantosItens` from `primeiroItem`): that of
    // each pass that counts it (its mark in `marcas`, from `primeiraMarca`, one per pass) for a key
    // the pass is read for, appended to `destinos`.
    void destinosDe(const std::vector<size_t> &passos, const fb::Row &marcas, size_t primeiraMarca,
                    const fb::Row &itens, size_t primeiroItem, size_t quantosItens,
                    const std::vector<int> &colunasChave, std::vector<LinhasGrupo *> &destinos)
    {
        Chave chave;
        for (int c : colunasChave)
            chave << comparavel(itens[size_t(c)]);
        std::optional<Grupo> grupo;
        for (size_t k = 0; k < passos.size(); ++k) {
            if (marcas[primeiraMarca + k].toInt() != 1 || !m_chavesDoPasso.at(passos[k]).contains(chave))
                continue;
            if (!grupo) {
                grupo.emplace();
                for (size_t c = primeiroItem; c < primeiroItem + quantosItens; ++c)
                    grupo->push_back(itens[c].isNull() ? std::nullopt : std::optional<QString>(comparavel(itens[c])));
            }
            destinos.push_back(&m_grupos[passos[k]][chave][*grupo]);
        }
    }

    // Puts the line kept at row `guardada` of m_linhas, with a debit or not and a credit or not,
    // into each of `destinos`.
    void poeNos(const std::vector<LinhasGrupo *> &destinos, int guardada, bool debito, bool credito)
    {
        for (LinhasGrupo *g : destinos) {
            g->temDebito = g->temDebito || debito;
            g->temCredito = g->temCredito || credito;
            g->linhas.push_back(guardada);
        }
    }

    // The passes replayed in their order for the parcel's cell, each as EfeitoDoPasso says.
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
            const EfeitoNaCelula efeito = EfeitoDoPasso(passo.modo, umGrupoPorChave, ordem.size(), size_t(pedido.ordinal));
            if (efeito.substitui)
                contados.clear();
            for (const size_t g : efeito.grupos)
                contados.push_back({n, ordem[g], efeito.sinal * pedido.sinal});
        }
        for (const Contado &c : contados)
            listaGrupo(*c.grupo, *c.passo, c.sinal);
    }

    void listaGrupo(const LinhasGrupo &g, const Passo &passo, int sinal)
    {
        const QString nome = NomeDoPasso(passo);
        const bool nulo = !g.temDebito || !g.temCredito;
        QString origem = nome;
        if (nulo) {
            const QString falta = !g.temDebito && !g.temCredito ? QStringLiteral("nem débito nem crédito")
                                  : !g.temDebito               ? QStringLiteral("nenhum débito")
                                                               : QStringLiteral("nenhum crédito");
            origem = QStringLiteral("%1 - conta 0: o grupo não tem %2, e sua soma é nula").arg(nome, falta);
        }
        const int sinalDebito = sinal * passo.montante.sinalDebito();
        for (int linha : g.linhas) {
            Dinheiro valor;
            if (!nulo) {
                valor = Dinheiro::deValor(m_linhas.value(linha, LinhasDiario::DEBIT)) -
                        Dinheiro::deValor(m_linhas.value(linha, LinhasDiario::CREDI));
                if (sinalDebito < 0)
                    valor = -valor;
            }
            acrescenta(linha, origem, valor);
        }
    }

    // A line of the table: its journal columns as read, then ORIGEM and VALOR.
    void acrescenta(int linha, const QString &origem, Dinheiro valor)
    {
        const int r = m_lancamentos.append();
        for (int c = 0; c < LinhasDiario::kColunas; ++c)
            m_lancamentos.setValue(r, c, m_linhas.value(linha, c));
        m_lancamentos.setValue(r, ORIGEM, origem);
        m_lancamentos.setMoney(r, VALOR, valor);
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
    mem::MemTable m_linhas;                            // each line read once, whatever counts it
};

} // namespace

void DefineColunasRastreio(mem::MemTable &lancamentos)
{
    LinhasDiario::DefineColunas(lancamentos, {{QStringLiteral("ORIGEM"), mem::ColumnType::Text},
                                              {QStringLiteral("VALOR"), mem::ColumnType::Money}});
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
