# Completion of the quadros command in bash: its forms, each form's options and the names that
# --lista, --formato, --escala and --instrucoes take.

_quadros_criticas_nomes="horario_no_ultimo_dia sem_data fora_do_exercicio sem_tipo sem_valor espacos_no_fim receita_sem_nome receita_com_varios_nomes fonte_sem_nome vinculo_sem_nome"

_quadros()
{
    local atual=${COMP_WORDS[COMP_CWORD]}
    local anterior=${COMP_WORDS[COMP_CWORD-1]}
    local forma=${COMP_WORDS[1]}
    COMPREPLY=()

    case $anterior in
        --lista) COMPREPLY=($(compgen -W "$_quadros_criticas_nomes" -- "$atual")); return ;;
        --formato) COMPREPLY=($(compgen -W "csv json" -- "$atual")); return ;;
        --escala) COMPREPLY=($(compgen -W "1 1000" -- "$atual")); return ;;
        --instrucoes) COMPREPLY=($(compgen -W "unificadas especificadas" -- "$atual")); return ;;
        --pdf|--xlsx) COMPREPLY=($(compgen -f -- "$atual")); return ;;
        --config) COMPREPLY=($(compgen -d -- "$atual")); return ;;
        --fim|--inicio|--ate|--de|--tabela|--linha|--coluna|--conta|--catec|--funcao|--sub1|--sub2|--fongrupo|--vingrupo|--vincodigo)
            return ;;
    esac

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "1 2 3 5 consulta indice rastreio criticas --help --version" -- "$atual"))
        return
    fi

    local opcoes
    case $forma in
        consulta) opcoes="--conta --catec --de --ate --funcao --sub1 --sub2 --fongrupo --vingrupo --vincodigo --formato --config --help" ;;
        indice) opcoes="--ate --formato --config --help" ;;
        rastreio)
            if [ "$COMP_CWORD" -eq 2 ]; then
                COMPREPLY=($(compgen -W "1 2 3 5" -- "$atual"))
                return
            fi
            opcoes="--fim --inicio --escala --tabela --linha --coluna --formato --config --instrucoes --help" ;;
        criticas) opcoes="--fim --lista --formato --config --help" ;;
        *) opcoes="--fim --inicio --escala --formato --pdf --xlsx --config --instrucoes --help" ;;
    esac
    COMPREPLY=($(compgen -W "$opcoes" -- "$atual"))
}
complete -F _quadros quadros
