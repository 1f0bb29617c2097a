PN
NP
