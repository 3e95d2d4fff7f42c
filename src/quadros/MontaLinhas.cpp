#include "MontaLinhas.h"

#include "Arredonda.h"
#include "FbError.h"

namespace {

int colunaObrigatoria(const fb::ResultSet &rs, const QString &nome)
{
    const int i = rs.columnIndex(nome);
    if (i < 0)
        throw fb::Error(QStringLiteral("A consulta não retornou a coluna %1.").arg(nome));
    return i;
}

int novaLinha(mem::MemTable &CDS, const FormatoLinhas &formato, const Secao &secao, const fb::ResultSet &rs,
              const fb::Row &row)
{
    const int linha = CDS.append();
    CDS.setValue(linha, QStringLiteral("QUADRO"), secao.quadro);
    CDS.setValue(linha, QStringLiteral("SEQ"), secao.seq);
    formato.preenche(CDS, linha, rs, row, secao);
    for (const QString &coluna : formato.colunasValor)
        CDS.setValue(linha, coluna, 0.0);
    return linha;
}

} // namespace

double valorConvertido(const QVariant &valor, int escala)
{
    return Arredonda(valor.toDouble() / escala, 2);
}

void copiaTexto(mem::MemTable &CDS, int linha, const QString &coluna, const fb::ResultSet &rs, const fb::Row &row,
                const QString &colunaConsulta)
{
    const int i = rs.columnIndex(colunaConsulta);
    CDS.setValue(linha, coluna, i < 0 || row[size_t(i)].isNull() ? QString() : row[size_t(i)].toString());
}

void AplicaPasso(mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Secao &secao,
                 const Passo &passo, int escala)
{
    const int valor = colunaObrigatoria(rs, passo.colunaValor);
    const int destino = CDS.columnIndex(passo.colunaDestino);
    std::vector<int> chave;
    for (const QString &c : formato.colunasChaveConsulta)
        chave.push_back(colunaObrigatoria(rs, c));

    for (const fb::Row &row : rs.rows) {
        const double montante = valorConvertido(row[size_t(valor)], escala);
        if (passo.modo == ModoPasso::Acrescenta) {
            CDS.setValue(novaLinha(CDS, formato, secao, rs, row), destino, montante);
            continue;
        }
        QVariantList valoresChave{secao.quadro};
        for (int c : chave)
            valoresChave << (row[size_t(c)].isNull() ? QString() : row[size_t(c)].toString());
        const int existente = CDS.locate(formato.chave, valoresChave);
        if (existente < 0) {
            // The deduction of a classification seen nowhere else is stored with its sign turned.
            const double inicial = passo.modo == ModoPasso::Subtrai
                                       ? Arredonda(-row[size_t(valor)].toDouble() / escala, 2)
                                       : montante;
            CDS.setValue(novaLinha(CDS, formato, secao, rs, row), destino, inicial);
        } else if (passo.modo == ModoPasso::Subtrai) {
            CDS.setValue(existente, destino, CDS.value(existente, destino).toDouble() - montante);
        } else {
            CDS.setValue(existente, destino, montante);
        }
    }
}

void MontaLinhas(mem::MemTable &CDS, ConsultaClasse &consulta, const FormatoLinhas &formato, const Secao &secao,
                 const std::vector<Passo> &passos, int escala)
{
    for (const Passo &passo : passos)
        AplicaPasso(CDS, consulta.abre(passo.sql), formato, secao, passo, escala);
}
