/*
 * Writes the text of a record change: MontaChave builds the line that identifies the record,
 * MontaCampos the lines for its fields. Both rely on the difference between a new value that is
 * unassigned, so the field did not change, and one that is null or empty, so it was cleared.
 */
#include "MontaTextoLog.h"

#include "FormataValor.h"

namespace {

bool temTexto(const QVariant &valor)
{
    return !ValorNulo(valor) && !valor.toString().isEmpty();
}

QString paresDaChave(const QStringList &colunasChave, const RegistroAlteracao &registro,
                     bool novos)
{
    QString texto;
    for (const QString &coluna : colunasChave) {
        const CampoAlterado &campo = registro.campo(coluna);
        texto += u' ' + coluna + u'=' +
                 FormataValor(campo.tipo, novos ? campo.valorNovo : campo.valorAntigo);
    }
    return texto;
}

} // namespace

QString MontaChave(const QStringList &colunasChave, const RegistroAlteracao &registro,
                   TipoAtualizacao tipo)
{
    QString linha;
    if (tipo != TipoAtualizacao::Inclusao)
        linha = QStringLiteral("Old PK:") + paresDaChave(colunasChave, registro, false);
    // The emptiness test must come before first(), which needs at least one element. The first key
    // column alone decides whether the new key is written, and a further column that did not
    // change prints as blank: ID 7 to 8 with ITEM 1 kept gives Old PK: ID=7 ITEM=1 -> New PK: ID=8
    // ITEM=Em branco.
    if (tipo != TipoAtualizacao::Exclusao && !colunasChave.isEmpty()) {
        const std::optional<QVariant> &primeiro = registro.campo(colunasChave.first()).valorNovo;
        if (primeiro && !ValorNulo(*primeiro))
            linha += QStringLiteral(" -> New PK:") + paresDaChave(colunasChave, registro, true);
    }
    return linha;
}

QStringList MontaCampos(const RegistroAlteracao &registro, TipoAtualizacao tipo)
{
    QStringList linhas;
    for (const CampoAlterado &campo : registro.campos) {
        switch (tipo) {
        case TipoAtualizacao::Inclusao:
            if (campo.valorNovo && temTexto(*campo.valorNovo))
                linhas << campo.nome + u'=' + FormataValor(campo.tipo, campo.valorNovo);
            break;
        case TipoAtualizacao::Exclusao:
            if (temTexto(campo.valorAntigo))
                linhas << campo.nome + u'=' + FormataValor(campo.tipo, campo.valorAntigo);
            break;
        case TipoAtualizacao::Alteracao:
            if (campo.valorNovo) {
                // A value cleared by the change reads Apagou, while an old value that was blank
                // reads Em branco: ANA removed gives NOME -> Old=ANA -> New=Apagou.
                const QString novo = temTexto(*campo.valorNovo)
                                         ? FormataValor(campo.tipo, campo.valorNovo)
                                         : QStringLiteral("Apagou");
                linhas << campo.nome + QStringLiteral(" -> Old=") +
                              FormataValor(campo.tipo, campo.valorAntigo) +
                              QStringLiteral(" -> New=") + novo;
            }
            break;
        }
    }
    return linhas;
}
