local sum = 0
for i = 1, arg[1] * 150000 do
  local k = i % 20
  if k == 0 then sum = sum + 3
  elseif k == 1 or k == 2 or k == 3 then sum = sum + 1
  elseif k >= 4 and k <= 9 then sum = sum - 1
  elseif k > 17 then sum = sum + 5
  else sum = sum + 2 end
end
print(sum)
