#include "OpcoesConsulta.h"

#include "ValoresOpcao.h"

#include <QDate>

namespace {

// The options that take a typed text, and the filter each one fills.
struct OpcaoTexto
{
    const char *nome;
    QString FiltrosConsulta::*campo;
};

const OpcaoTexto kTextos[] = {
    {"--conta", &FiltrosConsulta::conta},       {"--catec", &FiltrosConsulta::catec},
    {"--funcao", &FiltrosConsulta::funcao},     {"--sub1", &FiltrosConsulta::sub1},
    {"--sub2", &FiltrosConsulta::sub2},         {"--fongrupo", &FiltrosConsulta::fongrupo},
    {"--vingrupo", &FiltrosConsulta::vingrupo}, {"--vincodigo", &FiltrosConsulta::vincodigo},
};

const OpcaoTexto *opcaoTexto(const QString &nome)
{
    for (const OpcaoTexto &o : kTextos)
        if (nome == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

} // namespace

QString OpcoesConsulta::uso()
{
    return QStringLiteral(
        "Uso: quadros consulta [--conta T] [--catec T] [--de DD/MM/AAAA] [--ate DD/MM/AAAA] [--funcao N]\n"
        "                      [--sub1 N] [--sub2 N] [--fongrupo T] [--vingrupo T] [--vincodigo T]\n"
        "                      [--formato csv|json] [--config PASTA]");
}

std::optional<OpcoesConsulta> OpcoesConsulta::interpreta(const QStringList &argumentos, QString &erro)
{
    OpcoesConsulta o;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &arg = argumentos[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            erro = QStringLiteral("Argumento inesperado: %1").arg(arg);
            return std::nullopt;
        }
        if (i + 1 >= argumentos.size()) {
            erro = QStringLiteral("Falta o valor de %1.").arg(arg);
            return std::nullopt;
        }
        const QString valor = argumentos[++i];
        if (const OpcaoTexto *texto = opcaoTexto(arg)) {
            o.filtros.*texto->campo = valor;
        } else if (arg == QLatin1String("--de") || arg == QLatin1String("--ate")) {
            const auto d = DataDaOpcao(arg, valor, erro);
            if (!d)
                return std::nullopt;
            (arg == QLatin1String("--de") ? o.filtros.dataInicio : o.filtros.dataFim) = *d;
        } else if (!OpcaoComum(arg, valor, o.formato, o.config, erro)) {
            return std::nullopt;
        }
    }
    if (o.filtros.dataInicio.isValid() != o.filtros.dataFim.isValid()) {
        erro = QStringLiteral("O período precisa das duas datas: --de e --ate.");
        return std::nullopt;
    }
    if (!o.filtros.sub2.isEmpty() && o.filtros.sub1.isEmpty()) {
        erro = QStringLiteral("A faixa de subfunções começa por --sub1.");
        return std::nullopt;
    }
    if (o.filtros.sub2.isEmpty())
        o.filtros.sub2 = o.filtros.sub1;
    return o;
}
