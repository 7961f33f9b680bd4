# C30, GB 50010-2010 curves; N, mm, MPa
# fc,r = fck = 20.1 N/mm², ft,r = ftk = 2.01 N/mm², Ec 30000 N/mm²; characteristic strengths, GB 50010-2010 Table 4.1.3
# ConcreteD's tension is its own: n x / (n - 1 + x^n) rising and x / (alphat (x - 1)^2 + x) falling, where the code has 1.2 x - 0.2 x^6 and (x - 1)^1.7; at 5 epst it holds 0.199 ft, the code's curve 0.273 ft
uniaxialMaterial ConcreteD 1 -20.1 -0.0014711280049382203 2.01 9.476309306647524e-05 30000 0.7504213708935016 1.2605111999999998
