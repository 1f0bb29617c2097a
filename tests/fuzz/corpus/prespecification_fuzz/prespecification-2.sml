P.0
x
