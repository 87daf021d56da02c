"""The program's texts for the scripts (the Wine session, the start-up
benchmark), read from tests/testi.h, where they are written once."""
import ast
import os
import re


def testi_del_programma():
    """The program's texts as tests/testi.h writes them, once for all tests:
    each `inline const std::string NAME = "..." "...";` of it."""
    intestazione = os.path.join(os.path.dirname(os.path.abspath(__file__)), "testi.h")
    with open(intestazione, encoding="utf-8") as f:
        sorgente = f.read()
    testi = {}
    for nome, letterali in re.findall(
            r'inline const std::string (\w+) =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', sorgente):
        pezzi = re.findall(r'"(?:[^"\\]|\\.)*"', letterali)
        testi[nome] = "".join(ast.literal_eval(pezzo) for pezzo in pezzi)
    return testi
